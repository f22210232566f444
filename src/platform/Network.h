#pragma once

#include <optional>

namespace ruvo::platform {

/// There is a network over which the server could be reached. Never without a server in the settings; always when
/// that server is on this machine.
bool NetworkReachable();

/// Plays a lost or a regained network, for tests; nothing goes back to the truth.
void OverrideReachability(std::optional<bool> reachable);

} // namespace ruvo::platform
