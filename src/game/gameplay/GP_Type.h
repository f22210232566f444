#pragma once

namespace ruvo {

/// The eleven kinds of mission.
enum class GP_Type {
    race,
    freight,
    multyPoints,
    speed,
    noDamage,
    multySpeed,
    survival,
    explosion,
    soccer,
    park,
    drift
};

inline constexpr int kMissionTypeCount = 11;

} // namespace ruvo
