#pragma once

#include "MenuTest.h"
#include "engine/core/Format.h"
#include "game/menu/CarList.h"
#include "game/menu/CarListItem.h"

namespace ruvo {

/// The game in its garage, with a player who drives car 4.
class GarageFixture : public MenuTest {
protected:
    static constexpr int kCoins = 500'000, kGems = 2000;

    void EnterGarage(const char* edition = "googleplay") {
        // The quests are claimed, so that their messages do not get in the way.
        Start(Format(R"({{"res": {{"coin": {}, "gem": {}}}, "dailyQuest": {{"claimed": {{"15": true, "16": true}}}}}})",
                     kCoins, kGems),
              edition);
        Open("Garage");
    }

    /// Taps, and waits for the camera and the panels to arrive.
    void Open(const std::string& control) {
        game->Tap(control);
        game->Wait(0.7);
    }
    void Dismiss(const std::string& message) {
        game->Expect(message, 1);
        Open("MessageClose");
    }

    static PlayerData& Player() { return DH::ins()->playerData; }
    static GameData& Content() { return DH::ins()->gameData; }
    static CarList& Garage() { return *CarList::ins(); }
    static SetCarDetails& OnStand() { return *Garage().btns[Garage().curBtn]->details; }

    /// The indexes of those that are switched on.
    static std::vector<int> Shown(const ObjectList& objects) {
        std::vector<int> shown;
        for (int i = 0; i < Count(objects); ++i) {
            if (objects[i]->ActiveSelf()) shown.push_back(i);
        }
        return shown;
    }
};

} // namespace ruvo
