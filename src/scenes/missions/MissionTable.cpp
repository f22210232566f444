/*
 * Turns the mission table's raw values into pictures and trip times, and loads the table once.
 */
#include "scenes/missions/MissionTable.h"

#include "art/pictures/Pictures.h"
#include "engine/core/Json.h"
#include "engine/render/Image.h"

namespace ruvo::scenes {

ui::Sprite MissionKind::Picture() const {
    const Rgba bytes = color;
    return art::MedallionPicture(icon, bytes.r << 16 | bytes.g << 8 | bytes.b);
}

int MissionTable::TripSeconds(float metres) const {
    constexpr int kRoundTo = 5;
    const int seconds = static_cast<int>(metres / Max(tripKmh, 1.0f) * kKmhPerMetrePerSecond) + tripSlackSeconds;
    // Rounds up to a full 5: 1000 m at 50 km/h take 72 s, and 20 s of slack make 92, so the clock
    // gets 95.
    return (seconds + kRoundTo - 1) / kRoundTo * kRoundTo;
}

const MissionTable& Missions() {
    static const auto table = LoadAsset<MissionTable>("missions.json");
    return table;
}

} // namespace ruvo::scenes
