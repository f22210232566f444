#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/gameplay/GameModeType.h"

namespace ruvo {

/// The lock over a mode's button. It shows until the player has driven `k` kilometres.
class UnlockMsg : public Component {
public:
    GameModeType type = GameModeType::local;
    int k = 0; ///< kilometres
    std::string msg;
    bool isUnlock = false;

    void Inite(double km);
    /// Offers the hint of a mode that has opened, unless one of its kind is showing.
    void Tutorial();
    /// A tap on the lock.
    void Click();

    void OnStart() override;
};

} // namespace ruvo
