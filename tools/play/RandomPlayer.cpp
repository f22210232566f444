/*
 * Plays at random and checks the balances after every act. `Play` repeats `Act`, which picks one
 * kind of action by a single draw and ends in `Pass`, the one place where simulated time is
 * counted. All choices come from `random_`, so an added or reordered draw changes the whole run
 * that a seed gives.
 */
#include "play/RandomPlayer.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspect.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "play/LocalServer.h"

namespace ruvo::play {
namespace {

constexpr const char* kThingsToType[] = {"a",         "abcd",         "a@b.co",  "12345",    "09123456789",
                                         "سلام دنیا", "<color=red>x", "CONFIRM", "%s{}\\\"'"};
// Up stands here three times so that the car mostly gets somewhere.
constexpr Key kKeys[] = {Key::Up,    Key::Up,    Key::Up,        Key::Down, Key::Left,
                         Key::Right, Key::Space, Key::LeftShift, Key::C,    Key::R};
constexpr double kClockJumps[] = {60, 3600, 86400, 40 * 86400, -3600};
/// What the names of the controls that lead out of a screen contain.
constexpr const char* kWaysOut[] = {"Close",    "Back",     "Cancel",  "Ok",    "Stay",
                                    "Continue", "MainMenu", "Decline", "Later", "HudPause"};

std::vector<ui::ShownControl> UsableControls() {
    std::vector<ui::ShownControl> controls = ui::ShownControls();
    std::erase_if(controls,
                  [](const ui::ShownControl& control) { return !control.reachable || !control.interactable; });
    return controls;
}

// Running after every act, this catches a negative balance close to the action that caused it.
void CheckBalances() {
    const PlayerData& player = DH::ins()->playerData;
    std::vector<int> balances{player.res.coin, player.res.gem, player.silverTicket.ticket, player.gas.count};
    balances.insert(balances.end(), player.cards.cars.begin(), player.cards.cars.end());
    for (const int type : DH::GetCardTypeList()) {
        for (int rarity = 0; rarity < kRarityCount; ++rarity) balances.push_back(DH::ins()->CardAmount(type, rarity));
    }
    if (*std::min_element(balances.begin(), balances.end()) < 0)
        throw PlayError("a balance is negative\n" + Session::Describe());
}

} // namespace

void RandomPlayer::Play(double seconds) {
    // The time that an action itself takes, such as the wait in `Disturb`, is not counted, so a
    // run can last longer than `seconds`.
    for (const double end = played_ + seconds; played_ < end;) {
        Act();
        CheckBalances();
    }
}

void RandomPlayer::Act() {
    // The limits below are cumulative: without typing, 2% of draws disturb, 4% press escape and 4%
    // drag. In the driving scene the next 50% drive and the rest tap; elsewhere all the rest tap.
    // While typing, draws from 0.7 up fall through to a tap.
    const float draw = random_.Value();
    if (Run::QuitRequested()) {
        game_.Restart();
    } else if (Input::Get().typing && draw < 0.7f) {
        TypeAnything();
    } else if (draw < 0.02f) {
        Disturb();
    } else if (draw < 0.06f) {
        game_.Do("key escape");
    } else if (draw < 0.1f) {
        game_.Drag({random_.Value(), random_.Value()}, {random_.Value(), random_.Value()}, 0.2);
    } else if (CF::SceneIndex(kDrivingScene) && draw < 0.6f) {
        Drive();
    } else {
        TapAnything();
    }
    Pass(random_.Chance(0.3f) ? Run::kFrame : random_.Float(0.1f, 1)); // now and then as fast as a double tap
}

void RandomPlayer::TapAnything() {
    const auto controls = UsableControls();
    if (controls.empty()) return;
    const Vec2 point = controls[random_.Index(controls.size())].point;
    game_.Press(point, random_.Chance(0.1f) ? 1.2 : 0);
    // The second press goes to the same point without looking again, even if the first has changed
    // the screen.
    if (random_.Chance(0.1f)) game_.Press(point);
}

void RandomPlayer::TypeAnything() {
    Input::Get().Type(kThingsToType[random_.Index(std::size(kThingsToType))]);
    game_.Do("key enter");
}

void RandomPlayer::Drive() {
    const bool skilled = random_.Chance(0.3f);
    const Key key = kKeys[random_.Index(std::size(kKeys))];
    game_.SetAutopilot(skilled);
    if (!skilled) Input::Get().SetKey(key, true);
    Pass(skilled ? random_.Float(3, 20) : random_.Float(0.2f, 3));
    // Releases the key and the autopilot before the next action, which may be in a menu.
    Input::Get().SetKey(key, false);
    game_.SetAutopilot(false);
}

void RandomPlayer::Disturb() {
    switch (random_.Int(0, 4)) {
    case 0: game_.Do("window minimise \n wait 2 \n window restore"); break;
    case 1: platform::Clock::Advance(kClockJumps[random_.Index(std::size(kClockJumps))]); break;
    case 2: game_.Restart(); break;
    // Each draw sets the server anew, so one that is down comes back at a later draw, more often
    // than not.
    default: game_.Server().SetDown(random_.Chance(0.3f)); break;
    }
}

void RandomPlayer::Pass(double seconds) {
    game_.Wait(seconds);
    played_ += seconds;
}

// Gives up after 300 tries, each followed by a simulated second. The menu scene alone is not
// enough: `Play` must be tappable too, so a window that covers it has to be closed first.
bool RandomPlayer::FindMainMenu() {
    constexpr int kTries = 300;
    for (int i = 0; i < kTries; ++i) {
        if (Run::QuitRequested()) game_.Restart();
        if (CF::SceneIndex(kMenuScene) && game_.CanTap("Play")) return true;
        auto controls = UsableControls();
        std::erase_if(controls, [](const ui::ShownControl& control) {
            return std::none_of(std::begin(kWaysOut), std::end(kWaysOut),
                                [&](const char* word) { return Contains(control.name, word); });
        });
        // While a way out is shown, it is pressed four times in five. The other tries, split
        // between escape and a tap on anything, get past screens where the known buttons lead
        // nowhere or are missing.
        if (!controls.empty() && random_.Chance(0.8f)) {
            game_.Press(controls[random_.Index(controls.size())].point);
        } else if (random_.Chance(0.5f)) {
            game_.Do("key escape");
        } else {
            TapAnything();
        }
        Pass(1);
    }
    return false;
}

} // namespace ruvo::play
