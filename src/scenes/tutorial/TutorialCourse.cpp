/*
 * Prepares the tutorial's parts for a drive and hands them to Tutorial_Helper: hidden spotlights
 * over the controls, a panel with the steering schemes, and trigger volumes on the track. Two of
 * the volumes have no fixed place. Survey walks along the track's line and adds up how far it
 * turns, which finds a sharp corner for the handbrake and a straight stretch for the nitrogen. The
 * volumes are made only if TutorialHandler::Get reports the race step at the time of building.
 */
#include "scenes/tutorial/TutorialCourse.h"

#include "art/world/WorldLayout.h"
#include "engine/physics/Collider.h"
#include "game/menu/TutorialHandler.h"
#include "game/menu/Tutorial_Helper.h"
#include "game/playerdata/SettingsHandler.h"
#include "platform/Prefs.h"
#include "scenes/kit/Kit.h"
#include "scenes/tutorial/Spotlight.h"

namespace ruvo::scenes {
namespace {

// Above the hints' layer, so that an open hint does not cover the pointers or the scheme panel.
constexpr int kAboveHints = kit::Layer::kHint + 10;

// Metres along the track.
constexpr float kSchemeHintAt = 170;
constexpr float kCornerLength = 70, kStraightLength = 260, kWarningBeforeCorner = 45;

void AddPointers(Object& screens, Tutorial_Helper& helper) {
    // One list for each TutorialPointer, in the order of that enumeration. Names within a list are
    // alternatives: the first pointer rings SteerLeft if it is shown, and otherwise SteeringWheel.
    const std::vector<std::string> kTargets[TutorialPointer::Count] = {{"SteerLeft", "SteeringWheel"},
                                                                       {"SteerRight"},
                                                                       {"Gas"},
                                                                       {"Brake"},
                                                                       {"Handbrake"},
                                                                       {"Nitro"},
                                                                       {"CameraButton"},
                                                                       {"ResetButton"},
                                                                       {"MiniMapFrame"},
                                                                       {"MissionReadouts"}};
    Object& layer = kit::MakeLayer(&screens, "TutorialPointers", kAboveHints);
    for (int id = 0; id < TutorialPointer::Count; ++id)
        helper.tut_1_ui[id] = kit::Hidden(AddSpotlight(layer, kTargets[id]));
}

/// Marks the tile of the steering scheme that is in use.
class SchemeMarks final : public Component {
public:
    ObjectList marks;

    // Reads the setting anew after each frame, so the mark follows a change without being told.
    // The marks must stand in the order of the setting's values.
    void OnAfterFrame() override { ShowOnly(marks, platform::Prefs::GetInt("Controller")); }
};

void AddSchemePanel(Object& screens, Tutorial_Helper& helper) {
    struct Scheme {
        const char *name, *icon;
        kit::Words caption;
    };
    const Scheme kSchemes[] = {{"TryButtons", "gamepad", {"BUTTONS", "دکمه"}},
                               {"TryWheel", "steering", {"WHEEL", "فرمان"}},
                               {"TryTilt", "screen-rotation", {"TILT", "سنسور"}}};
    Object& panel = kit::Hidden(kit::MakeLayer(&screens, "TutorialSchemes", kAboveHints));
    helper.ControllerPanel = panel;
    ObjectList& marks = panel.Add<SchemeMarks>().marks;
    Object& row = kit::Row(panel, Center(0, 150, 800, 200));
    for (const Scheme& scheme : kSchemes) {
        Object& tile =
            kit::Tile(row, scheme.name, Item(230), art::MedallionPicture(scheme.icon, 0x2E9BFF), scheme.caption)
                .Owner();
        // Count(marks) is taken before this tile's mark is added, so the tiles get 0, 1 and 2.
        // Adding the mark first would shift each value by one.
        tile.Add<SettingsButton>(SettingButtonType::controller, Count(marks));
        marks.push_back(kit::Shape(tile, Fill(), kit::kChosen).Owner());
    }
    kit::EnterInTurn(row, kit::Entry::Pop);
}

/// Finds the spots of a track at which the driving hints make sense.
class Survey {
public:
    // Takes the line's places as evenly spaced over the lap: 500 places on 1000 metres are 2
    // metres apart. Only a reference to the line is kept, so the layout must outlive the survey.
    explicit Survey(const art::TrackLayout& track) : line_(track.line), spacing_(track.length / Count(track.line)) {}

    // Rounds down to a place and wraps past the finish: with 500 places 2 metres apart, 1003
    // metres gives 501 and so place 1. The distance must not be negative, because it becomes an
    // unsigned index.
    const art::Place& At(float metres) const { return line_[static_cast<size_t>(metres / spacing_) % line_.size()]; }

    /// Where, between two distances, the stretch of that length begins that turns most (`sign` 1) or least (-1).
    float Extreme(float from, float to, float length, float sign) const {
        float best = from;
        for (float start = from; start < to; start += spacing_) {
            // Multiplying both sides by -1 turns the search for the largest turn into one for the
            // smallest. The strict comparison keeps the earliest stretch on a tie.
            if (sign * Turn(start, length) > sign * Turn(best, length)) best = start;
        }
        return best;
    }

private:
    float Turn(float start, float length) const {
        float degrees = 0;
        // Adds absolute angles, so bends in opposite directions do not cancel: 30 degrees left and
        // 30 right count as 60, and such a stretch cannot pass for a straight.
        for (float at = start; at < start + length; at += spacing_)
            degrees += std::abs(DeltaAngle(At(at).yaw, At(at + spacing_).yaw));
        return degrees;
    }

    const std::vector<art::Place>& line_;
    float spacing_;
};

void AddTriggers(Tutorial_Helper& helper) {
    const art::TrackLayout& track = art::World().tracks[TutorialHandler::kMap];
    Object& volumes = Object::Make("TutorialTriggers", nullptr, false);
    helper.TutTriggers = volumes;
    const Survey survey(track);
    const auto add = [&](TutorialType type, float metres) {
        Object& volume = volumes.AddChild("TutorialTrigger");
        volume.SetPose(survey.At(metres).position, survey.At(metres).Rotation());
        // Twice the half width makes the volume reach from wall to wall, so a car cannot drive
        // round it.
        volume.Add<BoxCollider>(Vec3{2 * track.wallHalfWidth, 12, 6}).AsTrigger();
        volume.Add<Tutorial_Trigger>(type);
    };
    const float lap = track.length;
    add(TutorialType::controller, kSchemeHintAt);
    // On a lap of 2000 metres this tries corners that begin from 440 up to 1000; one found at 600
    // puts the trigger at 555.
    add(TutorialType::hadnbrake, survey.Extreme(0.22f * lap, 0.5f * lap, kCornerLength, 1) - kWarningBeforeCorner);
    // Stopping a stretch's length before the end keeps the straight within the lap: on 2000 metres
    // the starts run from 1120 to 1740. On a lap under about 591 metres the range is empty, and
    // Extreme returns its lower end.
    add(TutorialType::nitrogen, survey.Extreme(0.56f * lap, lap - kStraightLength, kStraightLength, -1));
}

} // namespace

void BuildTutorialCourse(Object& screens) {
    auto& helper = screens.AddChild("TutorialHelper").Add<Tutorial_Helper>();
    AddPointers(screens, helper);
    AddSchemePanel(screens, helper);
    if (TutorialHandler::Get(TutorialStep::kRace)) AddTriggers(helper);
}

} // namespace ruvo::scenes
