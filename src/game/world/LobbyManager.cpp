/*
 * Hosts a local-network game, or searches for one and connects to it. Find clears the old answers
 * and starts a search; OnDiscoveredServer collects the new ones while the Servers routine polls
 * for them, then ListServers makes a row for each. A click on a row goes through Join to Connect.
 * Host and Connect both end in AnnounceEntry, which shows a message until the player's car is
 * there or the attempt is over.
 */
#include "game/world/LobbyManager.h"

#include "engine/ui/Text.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"
#include "game/world/CustomNetworkManager.h"

namespace ruvo {

bool LobbyManager::Busy() const { return network->ClientActive(); }

void LobbyManager::Find() {
    // onFinding keeps a second search from clearing the answers and rows of one that still runs.
    if (Busy() || onFinding) return;
    discoveredServers.clear();
    networkDiscovery->StartDiscovery();
    StartRoutine(Servers());
}

void LobbyManager::Host() {
    if (Busy()) return;
    discoveredServers.clear();
    // A failed start leaves before anything is advertised or announced.
    if (!network->StartHost()) return;
    networkDiscovery->AdvertiseServer(network->Port());
    StartRoutine(AnnounceEntry());
}

void LobbyManager::Join(int i) {
    const Object* chosen = At(list, i);
    if (chosen && !Busy()) Connect(chosen->Get<ServerResponseInfo>()->Info());
}

void LobbyManager::Connect(const net::ServerResponse& response) {
    // Join checks Busy first; a direct caller of Connect has to do so itself.
    networkDiscovery->StopDiscovery();
    if (network->StartClient(response.endPoint)) StartRoutine(AnnounceEntry());
}

void LobbyManager::Disconnect() {
    // Asked before Stop, while the network can still tell a host from a client.
    if (network->ServerActive()) networkDiscovery->StopDiscovery();
    network->Stop();
}

void LobbyManager::OnDiscoveredServer(const net::ServerResponse& response) {
    // Anyone on the network can answer, as often and under as many ids as they like.
    constexpr int kMostServers = 32;
    // With 32 ids held, a new id is dropped, but a known one still refreshes its entry.
    if (Count(discoveredServers) < kMostServers || discoveredServers.contains(response.serverId)) {
        discoveredServers[response.serverId] = response;
    }
}

Routine LobbyManager::Servers() {
    constexpr int kChecks = 6;
    onFinding = true;
    ui::SetText(finding_text, LH::DC("Finding...", "در حال جستجو..."));
    SetShown(findingObject, true);
    for (Object* old : std::exchange(list, {})) old->Destroy();
    serversList.clear();

    bool found = false;
    for (int check = 0; check < kChecks && !found; ++check) {
        // Looks before it waits, so a find still costs one more second. An answer after 1.5 s is
        // seen by the check at 2 s and listed at about 3 s; with none, the search gives up after
        // about 6 s.
        found = !discoveredServers.empty();
        // After the first answer, this is the time that the other hosts have for theirs.
        co_await Seconds(1);
    }
    onFinding = false;
    found ? ListServers() : ui::SetText(finding_text, LH::DC("Not Found", "گروهی پیدا نشد"));
}

void LobbyManager::ListServers() {
    SetShown(findingObject, false);
    for (const auto& [serverId, response] : discoveredServers) {
        Object& made = row.Make(parent);
        // The count before the row is added is its index in `list`, which Join uses to find it
        // again.
        made.Get<ServerResponseInfo>()->SetData(Count(list), response);
        made.SetActive(true);
        serversList.push_back(response);
        list.emplace_back(made);
    }
}

Routine LobbyManager::AnnounceEntry() {
    const std::string words = LH::DC("Entring to the world...", "در حال ورود ...");
    Notification::Do(Notification::kSuccess, words);
    while (Busy() && !SpawnCar::PlayerController()) co_await NextFrame();
    // Fetched anew after the wait, and closed only if it still shows these words, so that a later
    // notification is left alone.
    auto* message = Notification::ins();
    if (message && message->descriptionTxt && message->descriptionTxt->Plain() == words) message->Close();
}

void ServerResponseInfo::SetData(int id, const net::ServerResponse& response) {
    id_ = id;
    info_ = response;
    ui::SetText(address_text, Address());
    ui::SetText(enter_txt, LH::DC("ENTER", "ورود"));
}

void ServerResponseInfo::OnClick() const {
    if (auto* lobby = LobbyManager::ins()) lobby->Join(id_);
}

} // namespace ruvo
