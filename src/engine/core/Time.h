#pragma once

#include <cstdint>

/// The run's clocks, in seconds. Game time is real time multiplied by the time scale.
namespace ruvo::Time {

inline constexpr float kStep = 0.02f;

/// Game time since the last frame; inside a physics step, the step's length.
float Delta();
float RealDelta();
/// `Delta`, averaged over the last frames.
float SmoothDelta();
/// Since the run began.
double Now();
double RealNow();
std::int64_t FrameCount();
bool InPhysicsStep();

float Scale();
void SetScale(float scale);
/// Holds game time still without touching the scale, as behind an advertisement.
void SetHeld(bool held);

} // namespace ruvo::Time
