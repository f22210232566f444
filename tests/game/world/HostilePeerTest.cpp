/*
 * Connects a bare transport to a running game and feeds it well-formed, faulty and scrambled
 * packets, first as a guest and then as a host. The free functions build each kind of packet with
 * the game's own writer, so a single fault can be put into an otherwise valid one. Send waits
 * until the game has counted the packet, which makes the check after it meaningful; SendMutations
 * only floods. Host or Connect has to come first, because sending needs the link that the frame
 * hook picks up.
 */
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/net/Motion.h"
#include "game/vehicle/NetworkCar.h"
#include "game/world/CNM_Wire.h"
#include "game/world/Friends.h"
#include "support/Soak.h"

namespace ruvo::driving {
namespace {

using net::Bytes, net::Packet, net::PeerId, net::Writer;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Ids follow the order of joining: the host's own car is 0 and each new connection gets the next
// number.
constexpr PeerId kHostsCar = 0, kFirstGuest = 1;

Writer Fields(const CNM_MSG& msg) {
    Writer fields;
    WriteMessage(fields, msg);
    return fields;
}

Bytes CreateCar(const CNM_MSG& msg) {
    return Writer()(Packet::Message, CustomNetworkManager::kCreateCar).Append(Fields(msg)).Data();
}

Bytes Command(PeerId car, float gas, float left = 0, float gyro = 0) {
    return Writer()(Packet::Command, car, std::string(NetworkCar::kSyncInput))(gas, 0.f, left, 0.f, 0.f, gyro, 0.f, 1.f)
        .Data();
}

Bytes Report(PeerId car, Vec3 position) {
    return Writer()(Packet::Motion, car).Append(net::Motion{position, {}, {}, {}}.Written()).Data();
}

Bytes Spawn(PeerId car, bool owned, const CNM_MSG& msg) {
    Writer packet;
    // Places cars 20 apart along z by id, so that they do not start inside each other.
    packet(Packet::Spawn, car, owned, msg.carId).Append(net::Motion{{0, 0, 20.0f * car}, {}, {}, {}}.Written());
    return packet(0.5f, 1.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f, false, 0.f).Append(Fields(msg)).Data();
}

/// Cut, lengthened, scrambled or left as it is.
Bytes Mutated(Bytes packet, RandomStream& dice) {
    // A cut can leave nothing, and an empty packet has no position to pick, so the loop ends
    // there.
    for (int changes = dice.Int(0, 3); changes > 0 && !packet.empty(); --changes) {
        const int at = dice.Index(packet.size());
        switch (dice.Int(0, 5)) {
        case 0: packet.resize(at); break;
        case 1: packet.append(dice.Chance(0.02f) ? 60'000 : dice.Int(1, 9), static_cast<char>(dice.Next())); break;
        // Near the end fewer than four bytes are left to replace, so the packet grows: with one
        // byte left, one goes and four come in.
        case 2: packet.replace(at, 4, dice.Chance(0.5f) ? "\xFF\xFF\xFF\x7F" : "\xFF\xFF\x7F\x7F"); break;
        default: packet[at] = static_cast<char>(dice.Next());
        }
    }
    return packet;
}

/// A real game, and the bare end of a connection to it that says whatever it likes.
class HostilePeer : public testing::Test {
protected:
    HostilePeer() {
        OpenLobby(game);
        // Polls the bare end once per frame, since nothing else does. A test may have no peer yet,
        // or may have moved it away.
        game.beforeFrame.Add([this] {
            if (!peer) return;
            for (const auto& event : peer->Poll()) {
                if (event.kind == net::Transport::Event::Connected) link = event.peer;
            }
        });
    }

    void Host() {
        game.Tap("HOST");
        ASSERT_TRUE(GetsOwnCar(game));
        game.Wait(1);
        Reconnect();
    }

    void Reconnect() {
        // Cleared first, so that the wait below sees the new connection and not the old link.
        // Assigning peer destroys the previous transport unless a test has moved it out.
        link = 0;
        peer = net::Transport::Connect({net::kLoopback, Network().Port()});
        ASSERT_TRUE(game.WaitUntil([this] { return link != 0; }, 5));
    }

    /// Until the game has taken it in.
    void Send(const Bytes& packet) {
        // Read before sending, as the wait is for the count to rise. Rejected packets count too;
        // otherwise the tests of faulty ones would time out here.
        const int heard = Network().PacketsHeard();
        peer->Send(link, packet);
        ASSERT_TRUE(game.WaitUntil([heard] { return Network().PacketsHeard() > heard; }, 1));
    }

    void SendMutations(const std::vector<Bytes>& packets, int count) {
        for (int i = 0; i < count; ++i) {
            peer->Send(link, Mutated(packets[dice.Index(packets.size())], dice));
            // A frame after every fourth packet lets the game work through the flood in small
            // groups.
            if (i % 4 == 0) game.Frame();
        }
    }

    static void ExpectSoundCars() {
        for (const auto* car : Scenes::FindAll<Kovra_CarControllerV3>()) EXPECT_TRUE(IsFinite(car->Owner().Position()));
    }

    Session game{{.player = R"({"km": 30})"}};
    std::unique_ptr<net::Transport> peer;
    PeerId link = 0;
    // Seeded from the test run, so the same seed gives the same mutations again.
    RandomStream dice{static_cast<std::uint64_t>(test::Seed())};
};

TEST(CarMessage, KeepsItsLayout) {
    CNM_MSG msg;
    msg.carId = 0x0102;
    msg.spoilerCon = true;
    msg.playerName = "سلام";
    msg.interiorColor = -1;
    const Bytes bare = Fields(msg).Data();
    // A string is preceded by its length plus one, which leaves 0 for an absent one: the empty
    // plate is written as 1 and the name of 8 bytes as 9.
    EXPECT_EQ(bare, Bytes("\x02\x01", 2) + Bytes(42, 0) + Bytes("\0\1\1\0\x09\0", 6) + "سلام" + Bytes(5, 0) +
                        Bytes(4, '\xFF') + Bytes(20, 0));

    msg.suspension = PD_Suspension{0.25, 0.5, -3, 4};
    Bytes whole = Fields(msg).Data();
    // 119 bytes: 18 numbers of four, two flags, the empty plate, the name with its length, and the
    // suspension as one flag and four doubles.
    EXPECT_EQ(whole.size(), 4 * 18 + 2 + 2 + (2 + 8) + 33u);
    whole[46] = 0; // the plate, from empty to absent
    net::Reader reader(whole);
    // An absent plate is read as an empty one, so writing the message again gives 1 where the 0
    // was.
    EXPECT_EQ(Fields(ReadMessage(reader)).Data(), Fields(msg).Data());
    EXPECT_TRUE(reader.Done());

    msg.plate.assign(32768, 'x');
    EXPECT_FALSE(Fields(msg).Ok());
}

TEST_F(HostilePeer, ADeltaCarriesOnlyWhatChangedAndCountsWholeOrNotAtAll) {
    auto& synced = SpawnCar::ins()->NET_Spawn(3)->Add<NetworkCar>();
    auto& car = *synced.Owner().Get<Kovra_CarControllerV3>();
    Writer first, none, delta;
    // Sets the baseline for later deltas. Assigning the brake the value it already has must then
    // count as no change.
    synced.SerializeState(first, false);
    car.brakeInput = 0;
    EXPECT_FALSE(synced.SerializeState(none, false));
    car.steerInput = -0.5f;
    car.gasInput = 1;
    EXPECT_TRUE(synced.SerializeState(delta, false));
    // 0x14 has bits 2 and 4 set, for gas and steering. The values follow in bit order, whatever
    // the order of assignment.
    EXPECT_EQ(delta.Data(), Writer()(std::uint64_t{0x14}, 1.f, -0.5f).Data());

    // Gas is read before steering, so the NaN turns up late. The gas must still be 1 afterwards
    // and not 0.75: values may only be applied once the whole packet has proved sound.
    for (const auto& [steering, gas] : {std::pair{kNaN, 1.0f}, {0.25f, 0.75f}}) {
        const Bytes packet = Writer()(std::uint64_t{0x14}, 0.75f, steering).Data();
        net::Reader reader(packet);
        synced.DeserializeState(reader, false);
        EXPECT_EQ(car.gasInput, gas);
    }
}

TEST_F(HostilePeer, GetsOneCarAndOnlyForASoundMessage) {
    Host();
    const auto changed = [](void (*change)(CNM_MSG&)) {
        CNM_MSG msg;
        change(msg);
        return CreateCar(msg);
    };
    const Bytes sound = CreateCar({});
    // One byte short, one too many, ids out of range, and suspension values that are NaN or finite
    // as a double but too large for a float.
    for (const Bytes& faulty :
         {sound.substr(0, sound.size() - 1), sound + "x", changed([](CNM_MSG& m) { m.carId = 70; }),
          changed([](CNM_MSG& m) { m.carId = -1; }), changed([](CNM_MSG& m) { m.spawnId = 999; }),
          changed([](CNM_MSG& m) { m.suspension.emplace().rear = kNaN; }),
          changed([](CNM_MSG& m) { m.suspension.emplace().front = 1e300; })}) {
        Send(faulty);
        ASSERT_EQ(FriendsCar(), nullptr);
    }

    // Odd part and colour numbers must not cost the guest its car, but the name of 30000 bytes has
    // to be cut down.
    Send(changed([](CNM_MSG& m) {
        m.bodyColor = m.ring = m.brake = m.spoiler = m.windows = m.interior = m.pattern = m.stars = 1 << 30;
        m.ringColor = m.carLight = m.interiorColor = m.steeringWheel = m.steeringWheelColor = m.patternColor = -1;
        m.spoilerCon = true;
        m.playerName.assign(30'000, '\xFF');
    }));
    // The same connection asks again and must not get a second car: host and guest make two
    // players.
    Send(sound);
    game.Wait(3.1);
    ASSERT_EQ(Network().Players().size(), 2u);
    EXPECT_TRUE(FriendsCar()->OnNetworkInitialize);
    EXPECT_LT(FriendsCar()->msg.playerName.size(), 200u);
}

TEST_F(HostilePeer, CommandsOnlyItsOwnCarAndOnlyWithSoundNumbers) {
    Host();
    Send(CreateCar({}));
    Send(Command(kFirstGuest, 0.5f, 1, 0.3f));
    // Steering is gyro minus left: 0.3 - 1.
    EXPECT_FLOAT_EQ(FriendsCar()->steerInput, -0.7f);
    const Bytes whole = Command(kFirstGuest, 1);
    // Each packet asks for something other than 0.5, so gas that stays at 0.5 shows it was dropped
    // whole. The last one is sound but names the host's car.
    for (const Bytes& faulty : {Command(kFirstGuest, 1, kNaN), Command(kFirstGuest, 1e30f),
                                whole.substr(0, whole.size() - 1), Command(kHostsCar, 1)}) {
        Send(faulty);
        EXPECT_EQ(FriendsCar()->gasInput, 0.5f);
    }

    const Vec3 parked = Car().Owner().Position();
    for (const Bytes& foreign : {Report(kHostsCar, {100, 0, 0}), Writer()(Packet::Despawn, kHostsCar).Data()})
        Send(foreign);
    // Nor may a second guest speak for the first.
    const auto first = std::move(peer);
    Reconnect();
    Send(CreateCar({}));
    Send(Command(kFirstGuest, 1));
    Send(Report(kFirstGuest, {0, 0, 300}));
    game.Wait(1);
    EXPECT_EQ(FriendsCar()->gasInput, 0.5f);
    EXPECT_LT(Distance(FriendsCar()->Owner().Position(), parked), 10);
    EXPECT_LT(Distance(Car().Owner().Position(), parked), 0.1f);
}

TEST_F(HostilePeer, CannotCrashAHostOrMoveItsCar) {
    Host();
    PutCar(SpawnCar::ins()->points[2]->Position(), 0); // out of reach of a car that is the sender's own
    game.Wait(1);
    const Vec3 parked = Car().Owner().Position();
    const net::UdpSocket stranger({net::kLoopback});
    for (int round = 0; round < test::Rounds(4); ++round) {
        // Each round ends with a new connection, so the id moves on with it: round 0 speaks for
        // car 1, round 1 for car 2.
        const PeerId id = kFirstGuest + round;
        CNM_MSG msg = CustomNetworkManager::DescribeOwnCar();
        SendMutations({CreateCar(msg), Command(id, 1), Command(kHostsCar, 1), Report(id, {0, 1, 50}),
                       Report(kHostsCar, {0, 1, 50})},
                      900);
        // Noise from a socket that never connected goes to the game port and to the discovery
        // port, from an empty datagram up to 9000 bytes.
        for (const int size : {0, 1, 7, 14, 48, 600, 9000}) {
            Bytes noise(size, 0);
            for (char& byte : noise) byte = static_cast<char>(dice.Next());
            stranger.Send({net::kLoopback, Network().Port()}, noise);
            stranger.Send({net::kLoopback, LobbyManager::ins()->networkDiscovery->OpenPort()}, noise);
        }
        ExpectSoundCars();
        Reconnect();
    }
    EXPECT_LT(Distance(Car().Owner().Position(), parked), 0.1f);
}

TEST_F(HostilePeer, CannotCrashAGuestByHosting) {
    // The roles are reversed: the test listens and the game joins it as a guest.
    peer = net::Transport::Listen({net::kLoopback}, 1);
    LobbyManager::ins()->Connect({{net::kLoopback, peer->Port()}, 1});
    ASSERT_TRUE(game.WaitUntil([this] { return link != 0; }, 5));
    const CNM_MSG msg = CustomNetworkManager::DescribeOwnCar();
    // Two cars are both declared the guest's own. However many such packets arrive, just one may
    // end up as the active local car.
    std::vector<Bytes> packets{Spawn(1, true, msg), Spawn(3, true, msg)};
    for (const PeerId car : {0, 1, 2}) {
        packets.push_back(Spawn(car, car == 1, msg));
        packets.push_back(Report(car, {0, 1, 50}));
        packets.push_back(Writer()(Packet::State, car, std::uint64_t{0x414}, 1.f, 0.f).Append(Fields(msg)).Data());
    }
    SendMutations(packets, 1000);
    // Despawns join only the second flood, so the first one works on cars that are not being taken
    // away.
    packets.push_back(Writer()(Packet::Despawn, PeerId{0}).Data());
    packets.push_back(Writer()(Packet::Despawn, PeerId{1}).Data());
    SendMutations(packets, test::Rounds(1000));

    ExpectSoundCars();
    // After all the noise the guest must still have a car to drive.
    ASSERT_TRUE(GetsOwnCar(game));
    EXPECT_LE(Count(Network().Players()), Network().maxPlayers);
    int own = 0;
    for (const auto* car : Scenes::FindAll<Kovra_CarControllerV3>())
        own += car->ActiveAndEnabled() && car->isLocalPlayer;
    EXPECT_EQ(own, 1);
}

} // namespace
} // namespace ruvo::driving
