/*
 * Turns SDL's events and device states into calls on the shared `Input`, and collects what
 * happened to the window for the caller. A poll first drains the event queue, with small feeders
 * translating SDL's codes and coordinates into the engine's, and then samples the pad's axes and
 * the accelerometer, which are read as states and not as events. `Input` adds up what it is fed
 * until its `FrameDone`, so a poll belongs between two of those calls.
 */
#include "engine/input/Devices.h"

#include <SDL.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace ruvo {
namespace {

// Letters are absent because `KeyOf` computes them. Several scancodes may share a key, as
// Android's back button does with Escape.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_F11, Key::F11},
};

/// In the order of `PadButton` and `PadAxis`.
constexpr SDL_GameControllerButton kButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
// `ReadAxes` indexes this by each `PadAxis` below `Count`, so a new axis needs its entry here at
// the same position.
constexpr SDL_GameControllerAxis kAxes[] = {
    SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,       SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};

// The letters form one unbroken run in both enums, so the distance from A carries over:
// `SDL_SCANCODE_C` lies 2 past A and gives `Key::A` + 2, which is `Key::C`. A key without an entry
// becomes `Key::None`, which `SetKey` drops.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A);
    }
    for (const auto& [scancode, key] : kKeys) {
        if (scancode == code) return key;
    }
    return Key::None;
}

/// On a dense display the mouse reports in units larger than pixels.
Vec2 MousePixels(Uint32 windowId, int x, int y) {
    int width = 0, height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    // A window 800 units wide on a screen of 1600 pixels has a density of 2, so (100, 50) becomes
    // (200, 100). Without a window or a width the position passes unchanged, which also avoids a
    // division by zero.
    const float density = width > 0 ? Screen::Get().Size().x / static_cast<float>(width) : 1;
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * density;
}

void FeedKey(const SDL_KeyboardEvent& event, Input& input) {
    const Key key = KeyOf(event.keysym.scancode);
    const bool down = event.type == SDL_KEYDOWN;
    // A held key sends further `SDL_KEYDOWN` events; `Input` marks those as repeated but not as
    // pressed anew.
    input.SetKey(key, down);
    // By its letter, or by its place on a layout without Latin letters.
    const bool paste = (event.keysym.sym == SDLK_v || key == Key::V) && (event.keysym.mod & KMOD_CTRL);
    if (!down || !paste || !input.typing) return;
    // SDL allocates this string and leaves freeing it to the caller. `Paste` has appended its own
    // copy by then.
    char* clipboard = SDL_GetClipboardText();
    input.Paste(clipboard);
    SDL_free(clipboard);
}

void FeedFinger(const SDL_TouchFingerEvent& finger, Input& input) {
    // Keeps the low 31 bits of SDL's 64-bit id, so the result is not negative and cannot be taken
    // for `Pointer::kMouse`, which is -1.
    const int id = static_cast<int>(finger.fingerId & 0x7FFFFFFF);
    // SDL gives touch positions as fractions of the window: (0.5, 0.25) on 1920 by 1080 becomes
    // (960, 270).
    const Vec2 position = Vec2{finger.x, finger.y} * Screen::Get().Size();
    if (finger.type == SDL_FINGERDOWN) input.PointerDown(id, position);
    if (finger.type == SDL_FINGERMOTION) input.PointerMove(id, position);
    if (finger.type == SDL_FINGERUP) input.PointerUp(id, position);
}

void FeedMouseButton(const SDL_MouseButtonEvent& button, Input& input) {
    // The right button acts as a key and has no pointer; the left one opens and ends the mouse's
    // pointer.
    if (button.button == SDL_BUTTON_RIGHT) input.SetKey(Key::RightMouse, button.state == SDL_PRESSED);
    if (button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MousePixels(button.windowID, button.x, button.y);
    if (button.state == SDL_PRESSED) {
        input.PointerDown(Pointer::kMouse, position);
    } else {
        input.PointerUp(Pointer::kMouse, position);
    }
}

// The place in `kButtons` is the `PadButton` value. A button without an entry, such as the guide
// button, matches nothing and is ignored.
void FeedPadButton(const SDL_ControllerButtonEvent& event, Input& input) {
    for (int i = 0; i < static_cast<int>(PadButton::Count); ++i) {
        if (kButtons[i] == event.button) input.SetButton(static_cast<PadButton>(i), event.state == SDL_PRESSED);
    }
}

// The last event of a poll wins. A field that no event touched stays empty, so the caller can tell
// "no change" from false.
void NoteWindowEvent(const SDL_WindowEvent& event, WindowEvents& window) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: window.minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: window.minimised = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: window.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: window.focused = false; break;
    default: break;
    }
}

} // namespace

struct Devices::Hardware {
    /// Each is started on its own: a machine without one of them still has the others.
    std::vector<Uint32> started;
    SDL_GameController* pad = nullptr;
    SDL_Sensor* accelerometer = nullptr;

    // Keeps a pad that is still attached, so plugging in a second one changes nothing. Opening a
    // joystick that SDL does not know as a controller gives null, and the loop tries the next.
    void ChoosePad() {
        if (pad && !SDL_GameControllerGetAttached(pad)) {
            SDL_GameControllerClose(std::exchange(pad, nullptr));
            // Lets go of the old pad's buttons before another is opened below. Otherwise
            // `ReadAxes` would report a connected pad, and a button held at the unplugging would
            // stay held.
            Input::Get().SetPadConnected(false);
        }
        for (int i = 0; !pad && i < SDL_NumJoysticks(); ++i) pad = SDL_GameControllerOpen(i);
    }

    void ReadAxes(Input& input) const {
        input.SetPadConnected(pad != nullptr);
        for (int i = 0; pad && i < static_cast<int>(PadAxis::Count); ++i) {
            const auto axis = static_cast<PadAxis>(i);
            const float value = static_cast<float>(SDL_GameControllerGetAxis(pad, kAxes[i])) / SDL_JOYSTICK_AXIS_MAX;
            // SDL counts down as positive on a stick and `Input` counts up: a stick pushed fully
            // up reads -32768, about -1 after the division, and is stored as about 1.
            input.SetAxis(axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value);
        }
        // The sensor reports the push that holds the device up, the opposite of gravity.
        if (float push[3]; accelerometer && SDL_SensorGetData(accelerometer, push, 3) == 0) {
            // The negative divisor flips the direction and converts to g at once: a push of (0,
            // 9.81, 0) becomes about (0, -1, 0), the value of a virtual device that does not lean.
            input.SetAccelerometer(Vec3{push[0], push[1], push[2]} / -SDL_STANDARD_GRAVITY);
        }
    }
};

Devices::Devices() : hardware_(std::make_unique<Hardware>()) {
    // Otherwise SDL would report a touch as a mouse event too, and one finger would make two
    // pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    for (const Uint32 kind : {SDL_INIT_EVENTS, SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR}) {
        if (SDL_InitSubSystem(kind) == 0) hardware_->started.push_back(kind);
    }
    // Takes the first accelerometer that opens. No pad is opened here, because SDL announces those
    // already plugged in with `SDL_CONTROLLERDEVICEADDED`, which `Poll` answers with `ChoosePad`.
    for (int i = 0; !hardware_->accelerometer && i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) hardware_->accelerometer = SDL_SensorOpen(i);
    }
}

// Devices are closed before their subsystems quit. SDL counts starts and stops, so a subsystem
// that failed to start is not stopped either.
Devices::~Devices() {
    if (hardware_->pad) SDL_GameControllerClose(hardware_->pad);
    if (hardware_->accelerometer) SDL_SensorClose(hardware_->accelerometer);
    for (const Uint32 kind : hardware_->started) SDL_QuitSubSystem(kind);
}

WindowEvents Devices::Poll() {
    Input& input = Input::Get();
    WindowEvents window;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: window.closed = true; break;
        case SDL_WINDOWEVENT: NoteWindowEvent(event.window, window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(event.key, input); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_MOUSEMOTION:
            input.PointerMove(Pointer::kMouse, MousePixels(event.motion.windowID, event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: FeedMouseButton(event.button, input); break;
        case SDL_MOUSEWHEEL: input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger, input); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: hardware_->ChoosePad(); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: FeedPadButton(event.cbutton, input); break;
        default: break;
        }
    }
    // Comes after the events, so a pad plugged in during this poll is read at once.
    hardware_->ReadAxes(input);
    return window;
}

void CopyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

} // namespace ruvo
