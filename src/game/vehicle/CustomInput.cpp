/*
 * Builds the gamepad actions from a JSON text and passes their changes to one receiver. The
 * constructor wires actions to receiver methods by position, while Joystick finds them by name.
 * The callbacks look up receiver_ when an action changes, so SetCallbacks can swap the receiver
 * without new wiring.
 */
#include "game/vehicle/CustomInput.h"

#include <algorithm>

namespace ruvo {
namespace {

// The order here must match kHandlers in the constructor. A new action needs an entry in both, and
// one in FindActions if Joystick is to offer it.
constexpr std::string_view kAsset = R"({"name": "CustomInput", "controlSchemes": ["GamePad"], "actions": [
    {"name": "Gas", "path": "<Gamepad>/rightTrigger", "pressPoint": 0.1, "max": 1},
    {"name": "Brake", "path": "<Gamepad>/leftTrigger", "pressPoint": 0.1, "max": 1},
    {"name": "Hand", "path": "<Gamepad>/rightShoulder", "reportsRelease": true},
    {"name": "Boost", "path": "<Gamepad>/buttonSouth", "reportsRelease": true},
    {"name": "Start", "path": "<Gamepad>/start", "reportsRelease": true},
    {"name": "Light", "path": "<Gamepad>/buttonEast", "reportsRelease": true},
    {"name": "Drift", "path": "<Gamepad>/buttonWest", "reportsRelease": true},
    {"name": "Reset", "path": "<Gamepad>/buttonNorth", "reportsRelease": true},
    {"name": "Camera", "path": "<Gamepad>/leftShoulder", "reportsRelease": true},
    {"name": "Fly", "path": "<Gamepad>/leftStickPress", "reportsRelease": true},
    {"name": "Music", "path": "<Gamepad>/rightStickPress", "reportsRelease": true},
    {"name": "Steer", "path": "<Gamepad>/leftStick"},
    {"name": "RotCamera", "path": "<Gamepad>/rightStick"}
]})";

CustomInput::JoystickActions FindActions(InputActionAsset& asset) {
    // The lookup is asked to throw for an unknown name, so a misspelt one stops construction
    // instead of yielding a null to dereference.
    const auto find = [&asset](std::string_view name) -> InputAction& { return *asset.FindAction(name, true); };
    // The references are bound by position, so this order must follow the members of
    // JoystickActions.
    return {find("Gas"),   find("Brake"),  find("Hand"), find("Boost"), find("Start"), find("Light"),    find("Drift"),
            find("Reset"), find("Camera"), find("Fly"),  find("Music"), find("Steer"), find("RotCamera")};
}

} // namespace

// The asset is declared before Joystick and so is built first, which FindActions relies on.
// Joystick refers into this object's asset and the callbacks hold `this`, so a copy would still
// point at the original.
CustomInput::CustomInput() : asset(kAsset), Joystick(FindActions(asset)) {
    using Receiver = IJoystickActions;
    // In the asset's order.
    constexpr void (Receiver::*kHandlers[])(const InputAction&) = {
        &Receiver::OnGas,   &Receiver::OnBrake, &Receiver::OnHand,     &Receiver::OnBoost,  &Receiver::OnStart,
        &Receiver::OnLight, &Receiver::OnDrift, &Receiver::OnReset,    &Receiver::OnCamera, &Receiver::OnFly,
        &Receiver::OnMusic, &Receiver::OnSteer, &Receiver::OnRotCamera};
    for (std::size_t i = 0; i < std::size(kHandlers); ++i) {
        InputAction& action = asset.Actions()[i];
        // All three phases reach the same method, which has to tell a press from a release by the
        // action it is given.
        for (auto* phase : {&action.started, &action.performed, &action.canceled}) {
            phase->Add([this, handler = kHandlers[i]](const InputAction& changed) {
                if (receiver_) (receiver_->*handler)(changed);
            });
        }
    }
}

std::vector<InputBinding> CustomInput::bindings() {
    std::vector<InputBinding> all;
    // The list follows the asset's order, so an index from FindBinding fits it too.
    for (const InputAction& action : *this) all.push_back(action.binding);
    return all;
}

int CustomInput::FindBinding(const InputBinding& mask, InputAction*& action) {
    // An empty field in the mask agrees with anything. A mask with only the path "<Gamepad>/start"
    // finds index 4, and an entirely empty mask finds the first action.
    const auto agrees = [](const std::string& wanted, const std::string& is) { return wanted.empty() || wanted == is; };
    const auto found = std::find_if(begin(), end(), [&](const InputAction& each) {
        return agrees(mask.path, each.binding.path) && agrees(mask.group, each.binding.group);
    });
    action = found == end() ? nullptr : &*found;
    return action ? static_cast<int>(found - begin()) : -1;
}

} // namespace ruvo
