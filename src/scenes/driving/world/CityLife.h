#pragma once

#include "art/world/city/CityRegion.h"

namespace ruvo::scenes {

/// A new child that stands at a place of the world.
inline Object& AddAt(Object& parent, std::string name, const art::Place& place) {
    Object& object = parent.AddChild(std::move(name));
    object.SetPose(place.position, place.Rotation());
    return object;
}

/// The lane, its traffic, the traffic lights and the parked cars.
void BuildTraffic(Object& root, const art::CityRegion& city);
/// Pick-ups, things to knock over, billboards and the garage.
void BuildCityProps(Object& root, const art::CityRegion& city);

} // namespace ruvo::scenes
