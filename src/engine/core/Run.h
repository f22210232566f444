#pragma once

#include <cstdint>

namespace ruvo {

/// One run of the game: its objects, routines, time and services all end with it. One exists at a time.
///
///     Run run;
///     Object::Make("Lamp").Add<Lamp>();
///     run.Advance(2);
class Run {
public:
    /// Seconds.
    static constexpr double kFrame = 1.0 / 60;

    explicit Run(std::uint64_t seed = 1);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// One frame, `realSeconds` after the last.
    void Frame(double realSeconds = kFrame);
    /// As many ordinary frames as fill that time.
    void Advance(double realSeconds);

    /// Tell the components what happened to the window.
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

    /// Asks the main loop to end after this frame.
    static void RequestQuit();
    static bool QuitRequested();
};

} // namespace ruvo
