#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/core/Vec.h"

namespace ruvo {

/// A designer's sheet of cars. The game itself reads `GameData`.
struct CarData {
    struct Car {
        static constexpr float kTuningGain = 1.3f;
        static constexpr float kLevels = 5;

        std::string name;
        int id = 0;
        std::string carClass;
        float max_speed = 0, max_engine = 0, max_brake = 0, max_shiftTime = 0, max_nitro = 0;
        float price_coin = 0, price_gem = 0;
        Vec3 camera_color, camera_patern, camera_rimns, camera_brake, camera_spoiler;
        int custom_color = 0;
        std::vector<int> custom_ring, custom_brake, custom_spoiler;
        RUVO_FIELDS(name, id, carClass, max_speed, max_engine, max_brake, max_shiftTime, max_nitro, price_coin,
                    price_gem, camera_color, camera_patern, camera_rimns, camera_brake, camera_spoiler, custom_color,
                    custom_ring, custom_brake, custom_spoiler)

        /// The untuned value of a stat whose best is `v`; `min` when smaller is better.
        static float BaseStats(float v, bool min) { return min ? v * kTuningGain : v / kTuningGain; }
        /// What one level changes it by.
        static float BaseUpgrade(float v, bool min) { return std::abs(BaseStats(v, min) - v) / kLevels; }
    };

    std::vector<Car> cars;
    RUVO_FIELDS(cars)

    const Car* currentCar() const { return cars.empty() ? nullptr : &cars.front(); }
};

} // namespace ruvo
