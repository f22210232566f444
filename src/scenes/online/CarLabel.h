#pragma once

namespace ruvo {
class CarsCanvas;
class Object;
} // namespace ruvo

namespace ruvo::scenes {

/// The label and the speech bubble over a car, both hidden.
CarsCanvas& AddCarLabel(Object& car);
/// The trigger with which a car notices others, a little larger than its body.
void AddMeetingZone(Object& car);

} // namespace ruvo::scenes
