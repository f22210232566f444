#pragma once

#include <string>

namespace ruvo::play {

class LocalServer;

/// Writes the save and the preferences of a player who has finished the tutorial into the current run's data folder,
/// with the JSON `changes` laid over them (see `SessionOptions::player`). `server`, if any, gets the account.
void InstallReadyPlayer(const std::string& changes, LocalServer* server);

} // namespace ruvo::play
