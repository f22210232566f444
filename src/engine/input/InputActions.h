#pragma once

#include <deque>
#include <optional>

#include "engine/core/Signal.h"
#include "engine/input/Input.h"

namespace ruvo {

/// A gamepad control, in the control scheme that `group` names.
struct InputBinding {
    std::string path, group;
};

/// Something that the player can ask for, and the gamepad control that asks for it.
class InputAction {
public:
    std::string name;
    InputBinding binding;
    /// `started` and `performed` at a press; `canceled` at the release, after a second `performed` for an action that
    /// reports releases.
    Signal<const InputAction&> started, performed, canceled;

    /// A button reads 0 or 1, a trigger 0..1, a stick its x.
    float Value() const { return value_.x; }
    Vec2 Value2() const { return value_; }
    bool IsPressed() const { return pressed_; }

private:
    friend class InputActionAsset;

    void Update(const Input& input);
    void Set(Vec2 value);

    std::optional<PadButton> button_;
    std::optional<PadAxis> x_, y_;
    float pressPoint_ = 0.5f, max_ = 1;
    bool reportsRelease_ = false;
    Vec2 value_;
    bool pressed_ = false;
};

/// A set of actions, described in JSON:
///
///     {"name": "Demo", "controlSchemes": ["Pad"], "actions": [
///         {"name": "Jump", "path": "<Gamepad>/buttonSouth", "reportsRelease": true},
///         {"name": "Run", "path": "<Gamepad>/rightTrigger", "group": "Pad", "pressPoint": 0.1, "max": 1}]}
///
/// An action without a group belongs to the first scheme.
class InputActionAsset {
public:
    std::vector<std::string> controlSchemes;
    /// While it names a scheme, the actions bound in any other read zero.
    std::string bindingMask;
    /// While it is set, the actions read only the gamepads that it lists, by `Input::kPadDevice`; unset, any pad.
    std::optional<std::vector<int>> devices;

    /// Throws a `FatalError` for a malformed text or an unknown control.
    explicit InputActionAsset(std::string_view json);

    /// Null when there is none, or else a `FatalError`.
    InputAction* FindAction(std::string_view name, bool throwIfNotFound);
    std::deque<InputAction>& Actions() { return actions_; }

    void Enable() { enabled_ = true; }
    /// All actions read zero from then on.
    void Disable();
    bool Enabled() const { return enabled_; }
    /// Reads the gamepad and fires the actions' signals; once a frame.
    void Update();

private:
    std::deque<InputAction> actions_;
    bool enabled_ = false;
};

} // namespace ruvo
