/*
 * Builds the page for local-network play and the network components behind it. BuildLobby first
 * creates the lobby manager with its network and discovery, then the page, and hands parts of that
 * page to the manager. That manager is the state they share: the buttons call into it, while
 * LobbyLooks reads it each frame and switches the spinner, the hint and the disconnect button. It
 * must therefore exist before the page runs its first frame.
 */
#include "game/gameplay/GP_EndGame.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/world/CustomNetworkManager.h"
#include "game/world/LobbyManager.h"
#include "platform/Environment.h"
#include "scenes/online/OnlineScreens.h"

namespace ruvo::scenes {

namespace {

/// Shows what fits the moment, of the parts that the lobby itself does not switch.
class LobbyLooks final : public Component {
public:
    // Filled in by AddJoinCard once the component is on the page. The spinner lies inside
    // `lobby.findingObject`, so it can be seen only while that object is shown too.
    Ref<Object> spinner, emptyHint, disconnectButton;

    // Polls the manager, so a change there shows at the next frame without a call from it. The
    // hint needs both an empty list and no search display, because the two share the middle of one
    // well and would overlap.
    void OnFrame() override {
        const LobbyManager& lobby = *LobbyManager::ins();
        SetShown(spinner, lobby.onFinding);
        SetShown(emptyHint, lobby.list.empty() && !IsShown(lobby.findingObject));
        SetShown(disconnectButton, lobby.network->ClientActive());
    }
};

LobbyManager& BuildNetwork(Object& object, SpawnCar& spawner) {
    const platform::Environment& environment = platform::GetEnvironment();
    auto& lobby = object.Add<LobbyManager>();
    lobby.network = object.Add<CustomNetworkManager>();
    lobby.network->spawner = spawner;
    // One setting decides the reach of both the game and its discovery: with `useLocalNetwork`
    // they go beyond loopback, without it both stay on this machine. Change them together, or
    // discovery would announce games that cannot be reached. The casts keep 16 bits, so a port
    // setting of 70000 would end up as 4464.
    lobby.network->listenAt = {environment.useLocalNetwork ? net::kEveryAddress : net::kLoopback,
                               static_cast<std::uint16_t>(environment.settings.ports.game)};
    lobby.networkDiscovery = object.Add<net::NetworkDiscovery>();
    lobby.networkDiscovery->port = static_cast<std::uint16_t>(environment.settings.ports.discovery);
    lobby.networkDiscovery->loopbackOnly = !environment.useLocalNetwork;
    lobby.networkDiscovery->onServerFound.Add(&lobby,
                                              [&lobby](const auto& response) { lobby.OnDiscoveredServer(response); });
    return lobby;
}

/// Until the player has a car, the camera looks down the street where it will stand.
void ParkCamera(const SpawnCar& spawner) {
    // There must be at least one spawn point, as `front()` of an empty list is undefined. The
    // camera stands 24 behind the start and 7 up, aimed at a point 5 up, which tilts it down by
    // about 5 degrees. It is moved before it is turned, since LookAt depends on where the rig
    // stands.
    const Object& start = *spawner.points.front();
    Object& rig = spawner.cam->Owner();
    rig.SetPosition(start.Position() - start.Forward() * 24 + kUp * 7);
    rig.LookAt(start.Position() + kUp * 5);
}

void AddHostCard(Object& body) {
    Object& card = kit::Panel(body, "HostCard", LeftBand(0, 640), kit::Washed(kit::kOrange));
    kit::Glow(card, Center(0, -190, 620, 520), kit::kOrange.WithAlpha(0.45f));
    kit::Picture(card, art::FlagsPicture(), Center(0, -190, 380, 380));
    kit::Label(card, {"HOST A RIDE", "میزبان شو"}, Center(0, 60, 560, 80), kit::kTitle);
    kit::Label(card,
               {"Open the city to your friends. Anyone on the same network can drop in while you drive.",
                "شهر را به روی دوستانت باز کن. هر کس به همین شبکه وصل "
                "باشد می‌تواند وارد شود."},
               Center(0, 180, 540, 140), kit::kBody.Top());
    kit::Button(card, "LobbyHost", Bottom(0, 44, 480, 96), {{"HOST", "ساخت گروه"}, "access-point"},
                kit::Call(&LobbyManager::Host));
}

void BuildServerRow(Object& row) {
    row.Add<ui::Rect>(Item(0, 108));
    auto& info = row.Add<ServerResponseInfo>();
    // Bound to this row's own info, so that a tap joins the server of this row. The card and the
    // button on it share the action.
    const kit::Action join = kit::Call(info, &ServerResponseInfo::OnClick);
    Object& card = kit::Card(row, "LobbyServer", Fill(), kit::kCell, join).Owner();
    kit::Icon(card, "access-point", Left(28, 0, 56, 56), kit::kGood);
    info.address_text = kit::Label(card, "", Fill(108, 0, 300, 0), kit::kHeading.Left());
    info.address_text->keepDigits = true;
    info.enter_txt = kit::LabelOf(kit::Button(card, "LobbyEnter", Right(26, 0, 250, 72), {"", "login"}, join));
}

void AddJoinCard(Object& body, LobbyManager& lobby, LobbyLooks& looks) {
    Object& card = kit::Panel(body, "JoinCard", Fill(670, 0, 0, 0));
    kit::Icon(card, "account-multiple", TopLeft(36, 30, 60, 60), kit::kAccent);
    kit::Label(card, {"JOIN A FRIEND", "به دوستت ملحق شو"}, TopLeft(112, 24, 700, 72), kit::kTitle.Sized(44).Left());
    Object& well = kit::Shape(card, Fill(32, 116, 32, 172), kit::kWell).Owner();
    // The manager gets the column and a builder for its rows; no row is made here, so the list
    // starts empty.
    lobby.parent = kit::ScrollColumn(well, "LobbyServers", Fill(16), 12);
    lobby.row = {"ServerRow", BuildServerRow};

    looks.emptyHint = kit::Group(well, "Hint");
    kit::Icon(*looks.emptyHint, "wifi", Center(0, -80, 170, 170), kit::kMuted.WithAlpha(0.6f));
    kit::Label(*looks.emptyHint,
               {"Join your friend's Wi-Fi or network, let them host, then tap FIND.",
                "به وای‌فای یا شبکه‌ی دوستت وصل شو، بگذار گروه را "
                "بسازد و بعد جستجو را بزن."},
               Center(0, 80, 700, 110), kit::kBody.Colored(kit::kMuted));

    // Lies over the same well as the list and the hint, and starts hidden because no search runs
    // yet.
    Object& finding = kit::Hidden(kit::Column(well, Fill(), 26, ui::Align::Center));
    lobby.findingObject = finding;
    looks.spinner = kit::Spinner(finding, Item(120, 120));
    lobby.finding_text = kit::Label(finding, "", Item(0, 70), kit::kHeading);

    Object& buttons = kit::Row(card, BottomBand(44, 96, 32), 28);
    kit::Button(buttons, "LobbyFind", Item(480), {{"FIND", "جستجو"}, "magnify", kit::ButtonKind::Video},
                kit::Call(&LobbyManager::Find));
    // Hidden until LobbyLooks finds an active client. The owner object is kept, so that the button
    // is switched together with its label.
    looks.disconnectButton = kit::Hidden(kit::Button(buttons, "LobbyDisconnect", Item(400),
                                                     {{"DISCONNECT", "قطع اتصال"}, "close", kit::ButtonKind::Danger},
                                                     kit::Call(&LobbyManager::Disconnect)))
                                 .Owner();
}

} // namespace

void BuildLobby(const HudShell& shell) {
    LobbyManager& lobby = BuildNetwork(shell.screens.AddChild("Network"), shell.spawner);
    // The shop opens above it.
    const kit::Page page = kit::MakePage(&shell.screens, "Lobby", {"LOCAL PLAY", "بازی با دوستان"},
                                         kit::Call(&GP_EndGame::BackToMainMenu), kit::kOrange, kit::Layer::kPage - 40);
    lobby.panel = page.root;
    AddHostCard(page.body);
    AddJoinCard(page.body, lobby, page.root.Add<LobbyLooks>());
    if (GameManager::LocalMode()) ParkCamera(shell.spawner);
}

} // namespace ruvo::scenes
