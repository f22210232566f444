/*
 * Plays local multiplayer between two processes and compares what each one shows of the other's
 * car. The guest runs here as a Session and the host in OtherGame; once the host's Frame is hooked
 * into beforeFrame, waiting here moves both games on. Questions to the host go through Ask as
 * functions without captures, and their answers come back as strings. Looks are therefore compared
 * as formatted text and positions as serialized vectors. The last test does without a host and
 * feeds the lobby made-up discovery answers.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/RacerData.h"
#include "game/vehicle/CarPlate.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/world/CarsCanvas.h"
#include "game/world/Friends.h"
#include "game/world/Traffic_CarSpawner.h"
#include "support/OtherGame.h"

namespace ruvo::driving {
namespace {

using Words = const std::string&;

struct Look {
    std::string name, plate;
    int model, color, stars;

    // Writes the look into the player's profile and the chosen car. Both callers do this once the
    // menu is up and before they open the lobby, so the player enters the world already wearing
    // it.
    void Wear() const {
        Player().profile.nickName = name;
        Player().curCar = GameManager::ins()->CurrentCar = model;
        PD_Cars& car = Player().cars[model];
        car.plate = plate;
        car.carsColors = color;
        car.starPercent = stars;
    }
    std::string Text() const { return Describe(name, plate, model, DH::CommonColors(color), stars); }

    // The expected and the observed look share this one format, so equal strings mean that every
    // field matches. Paint is written as its colour components, because the observed side reads a
    // material and not a colour index.
    static std::string Describe(Words name, Words plate, int model, Color paint, int stars) {
        return Format("{} {} model {} paint {} {} {} stars {}", name, plate, model, paint.r, paint.g, paint.b, stars);
    }
};

// kTwin has the host's model, 20, so those two cars can be told apart only by name, plate, paint
// and stars.
const Look kHost{"Hoda", "HOST1", 20, 3, 2}, kGuest{"Gil", "GUEST", 41, 14, 4}, kTwin{"Tina", "TWIN", 20, 9, 0};

/// The look that this machine shows of the friend's car; empty until it is dressed.
std::string FriendAsSeen() {
    const Kovra_CarControllerV3* car = FriendsCar();
    const CarsCanvas* label = car ? car->Owner().Get<RacerData>()->canvas.Get() : nullptr;
    // No friend's car, no label and a hidden label all give the same empty text.
    if (!label || !IsShown(label->canvas)) return {};
    const SetCarDetails& look = *car->Owner().Get<SetCarDetails>();
    int stars = 0;
    // A star counts as earned only when its alpha is exactly 1.
    for (const SpriteRenderer* star : label->stars) stars += star->color.a == 1;
    return Look::Describe(label->nameTxt->text, look.plate->back->text, car->Owner().Get<net::NetworkObject>()->kind,
                          look.bodyMesh->OwnMaterial().GetColor("_Color"), stars);
}

struct Places {
    Vec3 own, friends;
};

// Needs the friend's car to be there already, since FriendsCar() may return null and is
// dereferenced here.
Places PlacesHere() { return {Car().Owner().Position(), FriendsCar()->Owner().Position()}; }

/// The bodies of two cars of local play meet, as this machine sees them.
bool CarsTouch() {
    constexpr float kInside = 0.05f; // metres: the box just fits in the body
    for (const net::NetworkObject* player : Network().Players()) {
        const Object& car = player->Owner();
        const std::vector<Vec3>& hull = car.Get<ConvexCollider>()->points;
        Vec3 low = hull.front(), high = low;
        // Finds the bounds of the hull in the car's own space. The centre and rotation then carry
        // the box into the world, so it turns with the car.
        for (const Vec3 corner : hull) {
            low = Min(low, corner);
            high = Max(high, corner);
        }
        // Takes 5 cm off every side, so a hull 2 m wide is tested with a box of 1.9 m and cars
        // that merely brush do not count. The car itself is passed to the query to be left out.
        const Vec3 size = high - low - kOne * (2 * kInside);
        if (!Physics::OverlapBox(car.TransformPoint((low + high) / 2), size, car.Rotation(), Layers::kCarsMask, &car)
                 .empty())
            return true;
    }
    return false;
}

/// This process is the guest, and the other the host. They take turns frame by frame.
class LocalPlay : public testing::Test {
protected:
    void Join(const Look& look) {
        game.WaitForMenu();
        look.Wear();
        OpenLobby(game);
        // From here on each frame of the guest first runs one of the host. The search that follows
        // depends on it, because the host needs frames to answer.
        game.beforeFrame.Add([this] { host.Frame(); });
        game.Do("tap FIND \n expect 127.0.0.1 within 2.1 \n wait 0.5 \n tap ENTER");
        game.Expect("Entring to the world...");
        ASSERT_TRUE(game.WaitUntil([] { return Network().Players().size() == 2; }, 5));
    }

    std::string GuestAsSeenByHost() {
        return host.Ask([](Session&, Words) { return FriendAsSeen(); });
    }

    Places PlacesAtHost() {
        Places places;
        // The names are from the host's point of view: own is the host's car and friends is the
        // guest's. PlacesAtHost().own therefore belongs with PlacesHere().friends. The reader must
        // take the two in the order in which they were written.
        const auto tell = [](Session&, Words) { return net::Writer()(PlacesHere().own, PlacesHere().friends).Data(); };
        net::Reader{host.Ask(tell)}(places.own, places.friends);
        return places;
    }

    static std::string StartHosting(Session& other, Words) {
        other.WaitForMenu();
        kHost.Wear();
        OpenLobby(other);
        other.Do("tap HOST \n expect \"Entring to the world...\" \n absent Entring within 3.2");
        // The port goes back as text and becomes the guest's discovery port while its Session is
        // being set up.
        return Format("{}", LobbyManager::ins()->networkDiscovery->OpenPort());
    }

    static constexpr const char* kPlayer = R"({"km": 30})";
    // Must stay above game, whose set-up already asks this host for its port.
    test::OtherGame host{{.player = kPlayer}};
    Session game{{.player = kPlayer, .seed = 2, .adjust = [this](platform::Environment& environment) {
                      environment.settings.ports.discovery = *ParseInt(host.Ask(StartHosting));
                  }}};
};

TEST_F(LocalPlay, FriendsSeeEachOthersCarsAndAGuestMayLeave) {
    Join(kGuest);
    game.Wait(2.8);
    EXPECT_EQ(FriendAsSeen(), "");
    // The friend's car is still undressed after 2.8 s and must be dressed by 3.2 s.
    game.Wait(0.4);
    EXPECT_EQ(FriendAsSeen(), kHost.Text());
    EXPECT_EQ(GuestAsSeenByHost(), kGuest.Text());
    EXPECT_TRUE(game.CanTap("Gas")) << "the lobby and its message are gone";

    game.Wait(Traffic_CarSpawner::kPassSeconds + 1);
    for (const Object* car : Traffic_CarSpawner::ins()->carsList) EXPECT_FALSE(IsShown(car));
    EXPECT_GT(Distance(PlacesHere().own, PlacesHere().friends), 3) << "both chose the same start";

    game.Do("tap HudPause \n wait 1 \n tap PauseMainMenu \n wait menu");
    EXPECT_EQ(GuestAsSeenByHost(), "");
}

TEST_F(LocalPlay, AFriendEntersOutOfTheWayOfTheHostDrivingUpToTheStartAndStaysWhereItEntered) {
    host.Ask([](Session&, Words) {
        const Object& start = *SpawnCar::ins()->points[0];
        // Puts the host's car 60 m behind the first start point, facing it and already moving, so
        // that it arrives while the guest is entering.
        PutCar(start.TransformPoint({0, 0, -60}), start.Euler().y, 40);
        return std::string();
    });
    Join(kGuest);
    const auto mine = [](const net::NetworkObject* player) { return player->Owned(); };
    const auto players = Network().Players();
    const Object& own = (*std::find_if(players.begin(), players.end(), mine))->Owner();
    Vec3 last = own.Position();
    const auto jumpsOrTouches = [&] {
        // Subtracts the distance that the current speed explains in 0.1 s from the distance moved
        // since the last call. At 10 m/s that is 1 m, so a step of 1.6 m leaves 0.6 and counts as
        // a jump.
        const float moved =
            Distance(Flat(own.Position()), Flat(last)) - Length(own.Get<Rigidbody>()->Velocity()) * 0.1f;
        last = own.Position();
        return moved > 0.5f || CarsTouch() ||
               !host.Ask([](Session&, Words) { return std::string(CarsTouch() ? "touch" : ""); }).empty();
    };
    // Running out the 6 s is the success here: neither a jump nor a touch was seen on either
    // machine.
    EXPECT_FALSE(game.WaitUntil(jumpsOrTouches, 6));
    EXPECT_TRUE(Car().OnNetworkInitialize);
}

TEST_F(LocalPlay, EachCarAnswersItsOwnerAndStaysWhereItsOwnerHasIt) {
    Join(kTwin);
    game.Wait(4);
    EXPECT_EQ(FriendAsSeen(), kHost.Text());
    EXPECT_EQ(GuestAsSeenByHost(), kTwin.Text());

    const Places start = PlacesHere();
    game.Do("key Up down \n wait 3");
    // The host's own car gets no gas while its copy of the guest's car gets full gas, so the key
    // reached only the car of the player who pressed it.
    EXPECT_EQ(host.Ask([](Session&, Words) { return Format("{} {}", Car().gasInput, FriendsCar()->gasInput); }), "0 1");
    EXPECT_GT(Distance(PlacesAtHost().friends, start.own), 10);
    EXPECT_LT(Distance(PlacesAtHost().own, start.friends), 0.5f);

    // A minute of flat-out swerving, crashes included.
    RandomStream dice;
    // Each script names all four keys, so whatever was held in the second before is released. A
    // turn of 0 steers left, 1 steers right and any other number goes straight.
    const auto keys = [&dice] {
        std::string script;
        const bool backs = dice.Chance(0.25f);
        const int turn = dice.Int(0, 4);
        for (const auto& [key, held] :
             {std::pair{"Up", !backs}, {"Down", backs}, {"Left", turn == 0}, {"Right", turn == 1}})
            script += Format("key {} {}\n", key, held ? "down" : "up");
        return script;
    };
    const auto press = [this](Words hosts, Words guests) {
        host.Do(hosts);
        game.Do(guests);
    };
    float worstGap = 0, hostsWay = 0;
    for (int second = 0; second < 60; ++second) {
        const Vec3 before = PlacesAtHost().own;
        // Drawn before the call, because the order in which arguments are evaluated is not fixed
        // and the dice should serve the host first.
        const std::string hosts = keys();
        press(hosts, keys());
        game.Wait(1);
        // Adds up the way second by second, so driving in circles counts as well.
        hostsWay += Distance(before, PlacesAtHost().own);
        worstGap = Max(worstGap, Distance(PlacesHere().friends, PlacesAtHost().own));
    }
    EXPECT_GT(hostsWay, 150);
    EXPECT_LT(worstGap, 5);

    const std::string stop = "key Up up \n key Down up \n key Left up \n key Right up \n key Space down";
    press(stop, stop);
    game.Wait(8);
    // Once both cars stand still, the allowed gap shrinks from 5 m to 2 m, as there is no more
    // movement to lag behind.
    EXPECT_LT(Car().speed, 1);
    EXPECT_LT(Distance(PlacesHere().friends, PlacesAtHost().own), 2);
    EXPECT_LT(Distance(PlacesHere().own, PlacesAtHost().friends), 2);
}

TEST_F(LocalPlay, AGuestDrivesOnAloneWhenTheHostVanishes) {
    game.WaitForMenu();
    OpenLobby(game);
    game.beforeFrame.Add([this] { host.Frame(); });
    game.Do("tap FIND \n expect ENTER within 2.1 \n wait 0.5");
    LobbyManager::ins()->Join(7);
    EXPECT_FALSE(Network().ClientActive()) << "there is no such row";
    Network().patience = 3;
    game.Tap("ENTER");
    ASSERT_TRUE(GetsOwnCar(game));

    // The hook has to go before the host is killed, or the next frame here would call on a process
    // that is gone.
    game.beforeFrame.Clear();
    host.Kill();
    // The silence is measured on the real clock.
    while (Network().ClientActive()) game.Frame();
    game.Do("key Up down \n wait 2");
    EXPECT_GT(Car().speed, 10);
    EXPECT_EQ(Scenes::FindAll<Kovra_CarControllerV3>().size(), 1u);
}

TEST(Lobby, FindsNobodyInSixSecondsAndCanHostAgainAfterDisconnecting) {
    Session game({.player = R"({"km": 30})"});
    OpenLobby(game);
    // The second tap comes 3 s into the search and must not restart it. After 5.5 s it is still
    // running, and the 0.6 s allowed next take it just past six seconds.
    game.Do("tap FIND \n expect Finding... \n wait 3 \n tap FIND \n wait 2.5 \n expect Finding...");
    game.Do("expect \"Not Found\" within 0.6 \n tap FIND \n expect Finding...");

    // The row of a host that answers twice, and is gone by the time it is chosen.
    LobbyManager& lobby = *LobbyManager::ins();
    const auto silent = net::Transport::Listen({net::kLoopback}, 1);
    // Both answers carry the id 77, so they must share one row, and the later port replaces port
    // 1.
    lobby.OnDiscoveredServer({{net::kLoopback, 1}, 77});
    lobby.OnDiscoveredServer({{net::kLoopback, silent->Port()}, 77});
    game.Do("expect ENTER within 2.1 \n wait 0.5");
    ASSERT_EQ(Count(lobby.list), 1);
    EXPECT_EQ(lobby.serversList[0].endPoint.port, silent->Port());
    // Nobody answers on the listening port, so entering ends in a message. Tapping HOST then must
    // not start a server until DISCONNECT has been tapped.
    game.Do("tap ENTER \n wait 0.5 \n tap MessageClose \n tap HOST");
    EXPECT_FALSE(Network().ServerActive());

    game.Do("tap DISCONNECT \n tap HOST");
    ASSERT_TRUE(GetsOwnCar(game));
    lobby.Disconnect();
    EXPECT_FALSE(Network().ServerActive());
    EXPECT_EQ(lobby.networkDiscovery->OpenPort(), 0);
}

} // namespace
} // namespace ruvo::driving
