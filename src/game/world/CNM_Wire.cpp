/*
 * Turns a car's description into wire fields and back through one shared template, so both
 * directions keep the same order. Reading then adds a check of the suspension and a trim of the
 * texts.
 */
#include "game/world/CNM_Wire.h"

#include "engine/core/Strings.h"

namespace ruvo {

namespace {

/// The layout, for writing and reading alike.
template <class Wire>
void Carry(Wire& wire, CNM_MSG& m) {
    wire(m.carId, m.spawnId, m.bodyColor, m.ring, m.ringColor, m.brake, m.brakeColor, m.spoiler, m.spoilerColor,
         m.windows, m.carLight, m.policeLight, m.spoilerCon, m.plate, m.playerName);
    bool suspended = m.suspension.has_value();
    // The flag travels first, because it tells the reader whether four spring values follow. When
    // reading, the call overwrites it, and the message gets an empty suspension to fill.
    if (wire(suspended); suspended) {
        PD_Suspension& springs = m.suspension ? *m.suspension : m.suspension.emplace();
        wire(springs.front, springs.rear, springs.camber_front, springs.camber_rear);
    }
    wire(m.interior, m.interiorColor, m.steeringWheel, m.steeringWheelColor, m.stars, m.pattern, m.patternColor);
}

bool IsPlausible(const PD_Suspension& springs) {
    constexpr double kLongestTravel = 2, kSteepestCamber = 90; // metres, degrees
    return Max(std::abs(springs.front), std::abs(springs.rear)) <= kLongestTravel &&
           Max(std::abs(springs.camber_front), std::abs(springs.camber_rear)) <= kSteepestCamber;
}

std::string OneShortLine(std::string_view text) {
    constexpr std::size_t kMostCharacters = 40;
    // The cut counts decoded characters, not bytes, so it cannot split one. Control characters go
    // afterwards: 40 characters with two line breaks among them leave 38.
    std::u32string line = DecodeUtf8(text).substr(0, kMostCharacters);
    std::erase_if(line, [](char32_t character) { return character < U' '; });
    return EncodeUtf8(line);
}

} // namespace

void WriteMessage(net::Writer& writer, const CNM_MSG& msg) {
    // Carry needs a message it may change, since reading fills it.
    CNM_MSG copy = msg;
    Carry(writer, copy);
}

CNM_MSG ReadMessage(net::Reader& reader) {
    CNM_MSG msg;
    Carry(reader, msg);
    reader.Require(!msg.suspension || IsPlausible(*msg.suspension));
    msg.plate = OneShortLine(msg.plate);
    msg.playerName = OneShortLine(msg.playerName);
    return msg;
}

} // namespace ruvo
