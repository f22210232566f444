/*
 * Loads gamepad actions from JSON and turns the state of `Input` into their values and signals.
 * Each update either lets an action read its control or sets it to zero, and both ways end in
 * `InputAction::Set`, which fires signals when the press point is crossed. An asset starts
 * disabled. Its update has to run before `Input::FrameDone`, which clears the presses that buttons
 * depend on.
 */
#include "engine/input/InputActions.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"

namespace ruvo {
namespace {

// The defaults equal those of `InputAction`, whose fields the asset's constructor overwrites from
// here.
struct ActionRecord {
    std::string name, path, group;
    float pressPoint = 0.5f, max = 1;
    bool reportsRelease = false;
    RUVO_FIELDS(name, path, group, pressPoint, max, reportsRelease)
};

struct AssetRecord {
    std::string name;
    std::vector<std::string> controlSchemes;
    std::vector<ActionRecord> actions;
    RUVO_FIELDS(name, controlSchemes, actions)
};

// An entry has either a button or an `x`: without a button, `InputAction::Update` reads `x`
// unchecked. Sticks also have a `y`.
struct Control {
    std::string_view path;
    std::optional<PadButton> button;
    std::optional<PadAxis> x, y;
};

constexpr Control kControls[] = {
    {"<Gamepad>/buttonSouth", PadButton::South},
    {"<Gamepad>/buttonEast", PadButton::East},
    {"<Gamepad>/buttonWest", PadButton::West},
    {"<Gamepad>/buttonNorth", PadButton::North},
    {"<Gamepad>/start", PadButton::Start},
    {"<Gamepad>/select", PadButton::Select},
    {"<Gamepad>/leftShoulder", PadButton::LeftShoulder},
    {"<Gamepad>/rightShoulder", PadButton::RightShoulder},
    {"<Gamepad>/leftStickPress", PadButton::LeftStick},
    {"<Gamepad>/rightStickPress", PadButton::RightStick},
    {"<Gamepad>/leftTrigger", {}, PadAxis::LeftTrigger},
    {"<Gamepad>/rightTrigger", {}, PadAxis::RightTrigger},
    {"<Gamepad>/leftStick", {}, PadAxis::LeftX, PadAxis::LeftY},
    {"<Gamepad>/rightStick", {}, PadAxis::RightX, PadAxis::RightY},
};

// The match is exact, including case. The reference stays valid, as it points into the constant
// table.
const Control& ControlAt(const std::string& path) {
    for (const Control& control : kControls) {
        if (control.path == path) return control;
    }
    throw FatalError("input actions: unknown control " + path);
}

} // namespace

void InputAction::Update(const Input& input) {
    if (button_) {
        if (input.Pressed(*button_)) Set({1, 0}); // a tap may be over within the frame
        // A button already held when its action is enabled or unmasked reads 0 until pressed anew,
        // because `pressed_` is still false. After a tap, `Held` is false, so this second call
        // fires the release.
        Set({input.Held(*button_) && pressed_ ? 1.0f : 0.0f, 0});
    } else {
        // The cap applies before the press point is compared: with a `max` of 0.6 a trigger at 0.9
        // reads 0.6, and a press point above 0.6 is out of its reach.
        Set({Min(input.Axis(*x_), max_), y_ ? input.Axis(*y_) : 0});
    }
}

void InputAction::Set(Vec2 value) {
    value_ = value;
    // The length counts, so a stick at (0.4, 0.4), about 0.57, passes a press point of 0.5 that
    // neither axis reaches alone.
    const bool pressed = Length(value) >= pressPoint_;
    // The new state is stored before any signal fires, so listeners see it. A value that changes
    // without crossing the press point ends here.
    if (pressed == std::exchange(pressed_, pressed)) return;
    if (pressed) started(*this);
    if (pressed || reportsRelease_) performed(*this);
    if (!pressed) canceled(*this);
}

InputActionAsset::InputActionAsset(std::string_view json) {
    std::string error;
    const std::optional<AssetRecord> asset = FromJson<AssetRecord>(json, &error);
    if (!asset) throw FatalError("input actions: " + error);
    controlSchemes = asset->controlSchemes;
    for (const ActionRecord& record : asset->actions) {
        const Control& control = ControlAt(record.path);
        // A deque does not move its elements when it grows at the end, so this reference and the
        // pointers from `FindAction` stay good.
        InputAction& action = actions_.emplace_back();
        action.name = record.name;
        action.binding = {record.path, record.group.empty() ? At(controlSchemes, 0) : record.group};
        action.button_ = control.button;
        action.x_ = control.x;
        action.y_ = control.y;
        action.pressPoint_ = record.pressPoint;
        action.max_ = record.max;
        action.reportsRelease_ = record.reportsRelease;
    }
}

InputAction* InputActionAsset::FindAction(std::string_view name, bool throwIfNotFound) {
    for (InputAction& action : actions_) {
        if (action.name == name) return &action;
    }
    if (throwIfNotFound) throw FatalError("input actions: none is called " + std::string(name));
    return nullptr;
}

void InputActionAsset::Disable() {
    enabled_ = false;
    // Goes through `Set`, so an action that was pressed still fires its release.
    for (InputAction& action : actions_) action.Set({});
}

void InputActionAsset::Update() {
    if (!enabled_) return;
    // A list that is set but empty matches no pad, and all actions then read zero.
    const bool padListed = !devices || std::ranges::find(*devices, Input::kPadDevice) != devices->end();
    for (InputAction& action : actions_) {
        if (padListed && (bindingMask.empty() || action.binding.group == bindingMask)) {
            action.Update(Input::Get());
        } else {
            action.Set({});
        }
    }
}

} // namespace ruvo
