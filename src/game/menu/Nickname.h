#pragma once

#include "platform/Prefs.h"

namespace ruvo {

/// Whether the player has a nickname of their own: chosen, or loaded with an account.
inline bool HasNickname() { return platform::Prefs::GetInt("NewPlayer") != 0; }
inline void MarkNicknameChosen() { platform::Prefs::SetInt("NewPlayer", 1); }

} // namespace ruvo
