#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Vec.h"

namespace ruvo {

/// Keys by their place on the keyboard, whatever the layout.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Up, Down, Left, Right, Space, Escape, Enter, Backspace, Delete, Tab, Home, End,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, F11, RightMouse,
    Count
};
// clang-format on

/// From the enumerator's name in any case; "shift", "control" and "alt" mean the left ones.
std::optional<Key> KeyFromName(std::string_view name);

/// The face buttons go by their place.
// clang-format off
enum class PadButton {
    South, East, West, North, Select, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};
// clang-format on

/// Sticks read -1..1, right and up positive; triggers 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// A finger on the screen, or the mouse while its left button is down.
struct Pointer {
    static constexpr int kMouse = -1;

    int id = kMouse;
    Vec2 position;      ///< window pixels from the top left
    Vec2 delta;         ///< since the last frame
    Vec2 start;         ///< where it came down
    bool began = false; ///< in this frame; a very short tap also has `ended`
    bool ended = false;
    bool onInterface = false; ///< it came down on a control or panel; the interface sets this
};

/// What the player's hands do in this frame. The devices and play scripts both feed it between frames.
class Input final : public System {
public:
    static Input& Get() { return Service<Input>(); }

    bool Held(Key key) const { return keys_[Index(key)].held; }
    bool Pressed(Key key) const { return keys_[Index(key)].pressed; }
    bool Released(Key key) const { return keys_[Index(key)].released; }
    /// Pressed, or repeated by being held, as in a text field.
    bool Repeated(Key key) const { return keys_[Index(key)].repeated; }
    /// What was typed in this frame, as UTF-8.
    const std::string& TypedText() const { return typed_; }
    /// A text field has the keyboard, so keys do not drive. The interface sets this.
    bool typing = false;

    /// In the order they came down. One that ended stays for that frame.
    std::vector<Pointer>& Pointers() { return pointers_; }
    Vec2 MousePosition() const { return mouse_; }
    /// Notches in this frame; positive y is away from the player.
    Vec2 Wheel() const { return wheel_; }

    /// The one gamepad that is read: the first connected.
    static constexpr int kPadDevice = 0;
    bool PadConnected() const { return padConnected_; }
    bool Held(PadButton button) const { return buttons_[Index(button)].held; }
    bool Pressed(PadButton button) const { return buttons_[Index(button)].pressed; }
    bool Released(PadButton button) const { return buttons_[Index(button)].released; }
    /// With the dead zone taken out.
    float Axis(PadAxis axis) const;

    /// Gravity as the device feels it, in g; x is positive when it leans right. Without an accelerometer it is that of
    /// a virtual one, which the game leans.
    Vec3 Tilt() const { return sensor_.value_or(Vec3{lean_, -1, 0}); }
    void LeanVirtualDevice(float sideways) { lean_ = sideways; }

    // Feeding

    void SetKey(Key key, bool down);
    void Type(std::string_view text) { typed_ += text; }
    /// Types the last line of a text, as a field holds only one.
    void Paste(std::string_view text);
    void PointerDown(int id, Vec2 position);
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id, Vec2 position);
    void TurnWheel(Vec2 notches) { wheel_ += notches; }
    /// Unplugging lets go of all its buttons and axes.
    void SetPadConnected(bool connected);
    void SetButton(PadButton button, bool down) { buttons_[Index(button)].Set(down); }
    void SetAxis(PadAxis axis, float raw) { axes_[Index(axis)] = raw; }
    void SetAccelerometer(Vec3 gravity) { sensor_ = gravity; }

    void FrameDone() override;

private:
    struct Switch {
        bool held = false, pressed = false, released = false, repeated = false;

        void Set(bool down);
    };

    template <class Enum>
    static constexpr int Index(Enum value) {
        return static_cast<int>(value);
    }
    Pointer* FindPointer(int id);

    Switch keys_[static_cast<int>(Key::Count)];
    Switch buttons_[static_cast<int>(PadButton::Count)];
    float axes_[static_cast<int>(PadAxis::Count)] = {};
    std::vector<Pointer> pointers_;
    std::string typed_;
    Vec2 mouse_, wheel_;
    std::optional<Vec3> sensor_;
    float lean_ = 0;
    bool padConnected_ = false;
};

} // namespace ruvo
