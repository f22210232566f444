#pragma once

#include <string>

#include "engine/core/JsonFields.h"

namespace ruvo {

inline constexpr int kCarCount = 70;
inline constexpr int kMaxTuningLevel = 5;
inline constexpr int kMaxStars = 5;

/// Palette indexes with a meaning of their own.
inline constexpr int kBlackColorId = 22;
inline constexpr int kCaliperColorId = 23;

/// The six lines that a car is tuned in, in the garage's order.
enum class Stat { speed, engine, brake, shiftTime, nitro, wheels };
inline constexpr int kStatCount = 6;

/// Tuning levels, 0..5. "PD" stands for player data.
struct PD_Cars_Stats {
    int speed = 0, engine = 0, brake = 0, shiftTime = 0, nitro = 0, wheels = 0;
    RUVO_FIELDS(speed, engine, brake, shiftTime, nitro, wheels)

    int& operator[](Stat stat) { return this->*kMembers[static_cast<int>(stat)]; }
    int operator[](Stat stat) const { return this->*kMembers[static_cast<int>(stat)]; }

private:
    using Self = PD_Cars_Stats;
    static constexpr int Self::*kMembers[] = {&Self::speed,     &Self::engine, &Self::brake,
                                              &Self::shiftTime, &Self::nitro,  &Self::wheels};
};

/// One look slot of a car.
struct PD_Cars_Data {
    int selected = 0; ///< item id
    int color = 0;    ///< palette index
    bool con = false; ///< switched on
    int rarity = 0;
    RUVO_FIELDS(selected, color, con, rarity)
};

/// Spring travel in metres, camber in degrees. The values come from single-precision sliders.
struct PD_Suspension {
    double front = 0.1f, rear = 0.1f;
    double camber_front = 1, camber_rear = 1;
    RUVO_FIELDS(front, rear, camber_front, camber_rear)
};

/// What the player has of one car model.
struct PD_Cars {
    int car = 0; ///< 1 when owned
    int carsColors = 0;
    int windowsColor = kBlackColorId;
    int lightsColor = 0;
    std::string plate = "RUVO";
    bool fly = false;
    double colorMat = 0; ///< body gloss
    PD_Cars_Stats stats;
    PD_Cars_Data paterns, decals, rings, brakes;
    PD_Cars_Data spoilers{.con = true};
    PD_Cars_Data backFire, policeLight;
    PD_Suspension suspension;
    PD_Cars_Data interior, steeringWheel;
    int starPercent = 0; ///< stars, 0..5
    RUVO_FIELDS(car, carsColors, windowsColor, lightsColor, plate, fly, colorMat, stats, paterns, decals, rings, brakes,
                spoilers, backFire, policeLight, suspension, interior, steeringWheel, starPercent)
};

} // namespace ruvo
