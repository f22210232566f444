#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"

namespace ruvo {

/// The values of the preference that holds the tutorial's step.
namespace TutorialStep {
inline constexpr std::string_view kRace = "0", kMission = "5", kTour = "7", kNickname = "12", kFinished = "15";
}

/// The hints by id. From `LeagueUnlock` on, but for `Controls`, the id is also that of the hint's save flag.
namespace Hint {
// clang-format off
enum Id : int {
    Welcome, Driving, Nitro, Handbrake, RaceWon, Cargo, MissionDone,
    Menu, MenuRewards, MenuGarage, BuyCar, Nickname, Ready, Modes, FreeRide,
    LeagueUnlock, OnlineUnlock, VersusUnlock, FriendUnlock, Inventory, Season, Shop, Settings, Quests, League, Versus,
    Race, Freight, Speed, NoDamage, Survival, Explosion, Soccer, Park, Drift,
    Controls, FirstLose, Count
};
// clang-format on
} // namespace Hint

/// Runs the guided tutorial, a chain of hint panels, and the one-time hints after it. It lasts the run.
class TutorialHandler : public Manager<TutorialHandler> {
public:
    /// The time scale behind a driving hint.
    static constexpr float kSlowMotion = 0.02f;

    /// The track of the first race.
    static constexpr int kMap = 9;

    /// A hint is open.
    bool OnTut = false;
    ObjectList tuts = ObjectList(Hint::Count);
    /// The handbrake hint's two wordings: for the button and wheel schemes, and for the others.
    ObjectList handBrake = ObjectList(2);

    /// Whether the stored step is `step`.
    static bool Get(std::string_view step);
    static void Set(std::string_view step);
    /// False also when there is no handler.
    static bool HintOpen() { return ins() && ins()->OnTut; }

    void Request(int id, float timeScale);
    void Close(int id);
    bool GetPanelActive(int id) const;
    /// A hint's close button: closes it, marks a one-time hint as seen, and takes the tutorial's next step.
    void Dismiss(int id);

    /// Takes up the tour or the choice of a nickname, when the menu is entered at one of those steps.
    void ResumeInMenu();

    // The main chain

    /// Sets up the tutorial race and loads it.
    void Handler_1();
    void Handler_2();
    void Handler_2_1();
    void Handler_3();
    void Handler_4();
    void Handler_5();
    void Handler_7() { Request(Hint::MissionDone, 1); }
    void Handler_8();
    void Handler_9();
    void Handler_10() { Request(Hint::MenuGarage, 1); }
    void Handler_11() { Request(Hint::BuyCar, 1); }
    void Handler_12();
    /// The nickname is chosen: the tutorial is finished.
    void Handler_12_Do();
    void Handler_13() { Request(Hint::Ready, 1); }
    void Handler_13_ActiveName();
    void Handler_14() { Request(Hint::Modes, 1); }
    void Handler_15() { Request(Hint::FreeRide, 1); }

    // One-time hints whose callers test the flag

    void Handler_League_Unlock() { Request(Hint::LeagueUnlock, 1); }
    void Handler_FreeOnline_Unlock() { Request(Hint::OnlineUnlock, 1); }
    void Handler_1v1_Unlock() { Request(Hint::VersusUnlock, 1); }
    void Handler_Friend_Unlock() { Request(Hint::FriendUnlock, 1); }
    void Handler_LeagueInventory() { Request(Hint::Inventory, 1); }
    void Handler_Shop() { Request(Hint::Shop, 1); }
    void Handler_Settings() { Request(Hint::Settings, 1); }
    void Handler_Quests() { Request(Hint::Quests, 1); }
    void Handler_League() { Request(Hint::League, 1); }
    void Handler_Versus() { Request(Hint::Versus, 1); }

    // One-time hints that test for themselves

    void Handler_Season();
    void Handler_Race() { RequestOnce(Hint::Race, kSlowMotion); }
    void Handler_Freight() { RequestOnce(Hint::Freight, kSlowMotion); }
    void Handler_Speed() { RequestOnce(Hint::Speed, kSlowMotion); }
    void Handler_NoDamage() { RequestOnce(Hint::NoDamage, kSlowMotion); }
    void Handler_Survival() { RequestOnce(Hint::Survival, kSlowMotion); }
    void Handler_Explosion() { RequestOnce(Hint::Explosion, kSlowMotion); }
    void Handler_Soccer() { RequestOnce(Hint::Soccer, kSlowMotion); }
    void Handler_Park() { RequestOnce(Hint::Park, kSlowMotion); }
    void Handler_Drift() { RequestOnce(Hint::Drift, kSlowMotion); }
    void Handler_FirstLose() { RequestOnce(Hint::FirstLose, 1); }

private:
    void RequestOnce(int id, float timeScale);
    void RequestWithPointers(int id, std::initializer_list<int> pointers);
    void AfterRaceHint(int id);
    void AfterMenuHint(int id);
    void StartFreightMission();
};

} // namespace ruvo
