#pragma once

#include "game/playerdata/Packs.h"

/// Replacing this machine's player with an account from the server.
namespace ruvo::AccountLoad {

/// Nothing after an error, and for a reply that consents without holding a whole account: that must never reach the
/// save file.
std::optional<Response_Pack_3> Read(bool err, const std::string& data);

/// Takes over a reply that `Read` gave: saves it, shows it on every screen, and loads the configuration for it.
void Adopt(const Response_Pack_3& reply);
/// The same where it may happen before the player has a name or has seen the menu.
void AdoptAsNewPlayer(const Response_Pack_3& reply);

} // namespace ruvo::AccountLoad
