#pragma once

#include "engine/input/InputActions.h"

namespace ruvo {

/// The gamepad actions of a car.
class CustomInput {
public:
    /// Hears of every press and release.
    struct IJoystickActions {
        virtual ~IJoystickActions() = default;
        virtual void OnGas(const InputAction&) {}
        virtual void OnBrake(const InputAction&) {}
        virtual void OnHand(const InputAction&) {}
        virtual void OnBoost(const InputAction&) {}
        virtual void OnStart(const InputAction&) {}
        virtual void OnLight(const InputAction&) {}
        virtual void OnDrift(const InputAction&) {}
        virtual void OnReset(const InputAction&) {}
        virtual void OnCamera(const InputAction&) {}
        virtual void OnFly(const InputAction&) {}
        virtual void OnMusic(const InputAction&) {}
        virtual void OnSteer(const InputAction&) {}
        virtual void OnRotCamera(const InputAction&) {}
    };

    struct JoystickActions {
        InputAction &Gas, &Brake, &Hand, &Boost, &Start, &Light, &Drift, &Reset, &Camera, &Fly, &Music;
        InputAction &Steer, &RotCamera;
    };

    InputActionAsset asset;
    JoystickActions Joystick;

    CustomInput();
    CustomInput(const CustomInput&) = delete;

    void Enable() { asset.Enable(); }
    void Disable() { asset.Disable(); }
    bool enabled() const { return asset.Enabled(); }
    std::string& bindingMask() { return asset.bindingMask; }
    std::optional<std::vector<int>>& devices() { return asset.devices; }
    const std::vector<std::string>& controlSchemes() const { return asset.controlSchemes; }
    const std::string& GamePadScheme() const { return asset.controlSchemes.front(); }

    auto begin() { return asset.Actions().begin(); }
    auto end() { return asset.Actions().end(); }
    bool Contains(const InputAction& action) { return FindAction(action.name) == &action; }
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false) {
        return asset.FindAction(name, throwIfNotFound);
    }
    std::vector<InputBinding> bindings();
    /// The index of the first binding that agrees with what `mask` fills in, and its action; -1 and null without one.
    int FindBinding(const InputBinding& mask, InputAction*& action);

    /// Replaces the receiver; null leaves none. It must outlive its turn.
    void SetCallbacks(IJoystickActions* receiver) { receiver_ = receiver; }

private:
    IJoystickActions* receiver_ = nullptr;
};

} // namespace ruvo
