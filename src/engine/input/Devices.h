#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ruvo {

/// What happened to the window since the last poll.
struct WindowEvents {
    bool closed = false;
    std::optional<bool> minimised;
    std::optional<bool> focused;
};

/// The keyboard, mouse, touch screen, gamepad and accelerometer. A gamepad may come and go; the first one counts.
class Devices {
public:
    Devices();
    ~Devices();

    /// Feeds what has happened into the run's `Input`. Call it between frames.
    WindowEvents Poll();

private:
    struct Hardware;

    std::unique_ptr<Hardware> hardware_;
};

/// Needs the window.
void CopyToClipboard(const std::string& text);

} // namespace ruvo
