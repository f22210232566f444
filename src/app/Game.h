#pragma once

#include "engine/core/Run.h"
#include "engine/core/Screen.h"
#include "platform/Environment.h"

namespace ruvo::app {

/// One run of Ruvo, from the first scene to the farewell to the server. It needs neither window nor sound.
class Game {
public:
    Game(const platform::Environment& environment, std::uint64_t seed, Screen screen);

    /// Builds the menu.
    void Start();
    void Frame(double realSeconds = Run::kFrame) { run_.Frame(realSeconds); }
    /// Minimising is the desktop's way of going to the background.
    void SetMinimised(bool minimised);
    bool Minimised() const { return minimised_; }
    void SetFocused(bool focused) { run_.SendFocus(focused); }
    /// Lets the components save, and gives their last requests a moment to leave.
    void Quit();

private:
    Run run_;
    bool minimised_ = false;
};

} // namespace ruvo::app
