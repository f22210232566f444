/*
 * Keeps the state of keys, pad and pointers between the feeding calls and the game's queries.
 * Presses, releases, movement and typed text add up over a frame until `FrameDone` clears them,
 * while what is held, the mouse position and the axes carry over. An ended pointer stays listed
 * until then, so that even a short tap is seen.
 */
#include "engine/input/Input.h"

#include "engine/core/Strings.h"

namespace ruvo {
namespace {

constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerDeadZone = 0.05f;

// Names are in lower case, because `KeyFromName` lowers its input before comparing.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"up", Key::Up},
    {"down", Key::Down},
    {"left", Key::Left},
    {"right", Key::Right},
    {"space", Key::Space},
    {"escape", Key::Escape},
    {"enter", Key::Enter},
    {"backspace", Key::Backspace},
    {"delete", Key::Delete},
    {"tab", Key::Tab},
    {"home", Key::Home},
    {"end", Key::End},
    {"shift", Key::LeftShift},
    {"leftshift", Key::LeftShift},
    {"rightshift", Key::RightShift},
    {"control", Key::LeftControl},
    {"leftcontrol", Key::LeftControl},
    {"rightcontrol", Key::RightControl},
    {"alt", Key::LeftAlt},
    {"leftalt", Key::LeftAlt},
    {"rightalt", Key::RightAlt},
    {"f11", Key::F11},
    {"rightmouse", Key::RightMouse},
};

} // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    const std::string lower = ToLower(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
        // "D" is lowered to 'd', 3 past 'a', and gives `Key::A` + 3, which is `Key::D`.
        return static_cast<Key>(static_cast<int>(Key::A) + lower[0] - 'a');
    }
    for (const auto& [keyName, key] : kKeyNames) {
        if (keyName == lower) return key;
    }
    return std::nullopt;
}

// `held` changes last, since the edges compare against its old value. Down and up within one frame
// leave `pressed` and `released` both true and `held` false.
void Input::Switch::Set(bool down) {
    pressed |= down && !held;
    released |= !down && held;
    repeated |= down;
    held = down;
}

float Input::Axis(PadAxis axis) const {
    const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    const float raw = axes_[Index(axis)];
    // Rescales the travel beyond the dead zone so that it starts from zero without a step: a stick
    // at -0.575 gives (0.575 - 0.15) / 0.85 = 0.5, and the sign makes it -0.5.
    const float travel = InverseLerp(trigger ? kTriggerDeadZone : kStickDeadZone, 1, std::abs(raw));
    return travel == 0 ? 0 : Sign1(raw) * travel;
}

void Input::SetKey(Key key, bool down) {
    if (key != Key::None) keys_[Index(key)].Set(down);
}

void Input::Paste(std::string_view text) {
    // Trimming comes first, so a break at the end does not leave an empty last line: "one\ntwo\n"
    // types "two".
    text = Trim(text);
    const std::size_t lastBreak = text.rfind('\n');
    Type(lastBreak == text.npos ? text : text.substr(lastBreak + 1));
}

Pointer* Input::FindPointer(int id) {
    for (Pointer& pointer : pointers_) {
        // An ended pointer may share its id with a new one that came down in the same frame; the
        // new one is meant.
        if (pointer.id == id && !pointer.ended) return &pointer;
    }
    return nullptr;
}

void Input::PointerDown(int id, Vec2 position) {
    PointerUp(id, position); // a release that never reached us
    pointers_.push_back({.id = id, .position = position, .delta = {}, .start = position, .began = true});
}

void Input::PointerMove(int id, Vec2 position) {
    if (id == Pointer::kMouse) mouse_ = position;
    // Several moves in a frame add up: from x = 10 by way of 12 to 15 gives a delta of 5.
    if (Pointer* pointer = FindPointer(id)) pointer->delta += position - std::exchange(pointer->position, position);
}

void Input::PointerUp(int id, Vec2 position) {
    PointerMove(id, position);
    if (Pointer* pointer = FindPointer(id)) pointer->ended = true;
}

void Input::SetPadConnected(bool connected) {
    padConnected_ = connected;
    if (connected) return;
    // Goes through `Set`, so a button that was held also reports its release. Repeating this while
    // no pad is connected adds no further releases.
    for (Switch& button : buttons_) button.Set(false);
    for (float& axis : axes_) axis = 0;
}

void Input::FrameDone() {
    // The fields not named fall back to false, so just `held` survives.
    for (Switch& key : keys_) key = {.held = key.held};
    for (Switch& button : buttons_) button = {.held = button.held};
    std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.ended; });
    for (Pointer& pointer : pointers_) {
        pointer.began = false;
        pointer.delta = {};
    }
    typed_.clear();
    wheel_ = {};
}

} // namespace ruvo
