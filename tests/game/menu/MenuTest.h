#pragma once

#include <gmock/gmock.h>

#include "engine/core/Lists.h"
#include "game/menu/PanelsHandler.h"
#include "game/playerdata/DH.h"
#include "play/Session.h"

namespace ruvo {

/// The game at its main menu, with a player past the tutorial unless the test says otherwise.
class MenuTest : public testing::Test {
protected:
    void Start(const std::string& player = "{}", const char* edition = "googleplay") {
        play::SessionOptions options;
        options.player = player;
        options.flags.edition = edition;
        game.reset();
        game.emplace(options);
        game->WaitForMenu();
        game->Wait(1);
    }

    void Do(std::string_view script) { game->Do(script); }
    void Escape() { Do("key escape \n wait 0.5"); }
    static int Panel() { return PanelsHandler::ins()->curId; }
    static bool Sees(std::string_view text) { return play::Session::Sees(text); }

    std::optional<play::Session> game;
};

} // namespace ruvo
