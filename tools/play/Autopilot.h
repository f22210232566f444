#pragma once

#include "engine/core/Object.h"
#include "play/KeyDriver.h"
#include "play/RacingLine.h"

namespace ruvo {
struct RaceData;
class TrafficCar_Health;
} // namespace ruvo

namespace ruvo::play {

/// Drives the player's car with the keys, as a good player would: to win the running mission, or else to the nearest
/// marker, where it waits.
class Autopilot {
public:
    /// Outside missions it crosses the city again and again instead.
    bool roams = false;

    /// Before each frame.
    void Drive();

private:
    void DriveMission(const RaceData& mission);
    void Race(const RaceData& mission);
    void Roam();
    void RunSpeedTrap(Object& trap);
    void Park(const RaceData& mission);
    void Demolish();
    void PlaySoccer();
    void SeekMarker();
    void DriveTo(const Object* goal, float endSpeed);

    /// Follows the line to `goal`, which `plan` makes anew when the goal changes or the car has lost it.
    void Follow(const Object* goal, const std::function<RacingLine()>& plan);
    /// Metres to the right of the line that pass the nearest traffic car which would be in the way.
    float Swerve(float speed) const;
    std::vector<Vec3> WayTo(Vec3 goal) const;
    Vec3 Position() const;

    Ref<Kovra_CarControllerV3> car_;
    KeyDriver keys_;
    RacingLine line_;
    Ref<const Object> goal_;
    Ref<TrafficCar_Health> victim_;
    int victimHealth_ = 0;
};

} // namespace ruvo::play
