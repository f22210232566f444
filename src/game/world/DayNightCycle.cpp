/*
 * Runs a clock from 0 to 1 and derives both lights' angle, brightness and colour from it, hiding a
 * light whose brightness is 0.
 */
#include "game/world/DayNightCycle.h"

#include "engine/core/Time.h"
#include "engine/render/Light.h"

namespace ruvo {

void DayNightCycle::OnStart() {
    timeRate = fullDayLength != 0 ? 1 / fullDayLength : 0;
    time = startTime;
}

void DayNightCycle::OnFrame() {
    time += timeRate * Time::Delta();
    if (time >= 1) time = 0;
    Drive(sun, 0.25f, sunInstensity, sunColor);
    Drive(moon, 0.75f, moonInstensity, moonColor);
}

void DayNightCycle::Drive(Light* light, float risesAt, const Curve& brightness, const Gradient& color) const {
    if (!light) return;
    // The sun's factor is 0 at time 0.25 and 1 at 0.5, which gives exactly the noon angles.
    light->Owner().SetEuler(noon * ((time - risesAt) * 4));
    light->intensity = Max(brightness.Evaluate(time), 0.0f);
    light->color = color.Evaluate(time);
    SetShown(light, light->intensity > 0);
}

} // namespace ruvo
