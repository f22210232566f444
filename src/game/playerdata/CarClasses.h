#pragma once

#include <array>
#include <string_view>

namespace ruvo {

/// What follows from a car's class.
struct CarClassInfo {
    std::string_view letter;
    int firstId, endId; ///< the band of ids that opponents and cards are drawn from; the end is not in it
    float prizeFactor;
    int missionSpeed; ///< km/h asked by the speed missions
};

/// By class number.
inline constexpr std::array<CarClassInfo, 5> kCarClasses = {{
    {"D", 0, 16, 1.0f, 150},
    {"C", 16, 29, 1.25f, 185},
    {"B", 29, 40, 1.5f, 255},
    {"A", 40, 50, 1.75f, 260},
    {"S", 50, 57, 2.0f, 315},
}};

/// The number of the band that a car id lies in; ids beyond the last band count to it.
constexpr int CarClassOf(int carId) {
    int number = 0;
    while (number + 1 < static_cast<int>(kCarClasses.size()) && carId >= kCarClasses[number].endId) ++number;
    return number;
}

/// -1 for a text that names no class.
constexpr int CarClassNumber(std::string_view letter) {
    for (int number = 0; number < static_cast<int>(kCarClasses.size()); ++number) {
        if (kCarClasses[number].letter == letter) return number;
    }
    return -1;
}

} // namespace ruvo
