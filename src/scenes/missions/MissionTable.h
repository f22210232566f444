/*
 * Holds the numbers and texts of the missions as plain structs that are filled from JSON.
 * RUVO_FIELDS lists the members for the reader, so a new member has to be named there too.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/Fwd.h"
#include "game/gameplay/GP_Type.h"

namespace ruvo::scenes {

/// How one type of mission presents itself.
struct MissionKind {
    std::string icon;
    Color color;
    int gem = 0;
    std::string en_title, fa_title, en_description, fa_description;
    RUVO_FIELDS(icon, color, gem, en_title, fa_title, en_description, fa_description)

    ui::Sprite Picture() const;
};

struct ChainTerms {
    int checkpoints = 0, seconds = 0, addSeconds = 0, topSpeed = 0, coin = 0;
    RUVO_FIELDS(checkpoints, seconds, addSeconds, topSpeed, coin)
};

struct ScoreTerms {
    int points = 0, seconds = 0;
    RUVO_FIELDS(points, seconds)
};

/// The contents of `assets/missions.json`, which explains them.
struct MissionTable {
    // Indexed by the value of GP_Type, so the entries have to stand in the order of that enum.
    std::array<MissionKind, kMissionTypeCount> kinds;
    int destinations = 0;
    float leastMetres = 0, tripKmh = 1;
    int tripSlackSeconds = 0;
    // Added one by one to the time for the trip to the parking yard.
    std::vector<int> parkSeconds;
    // Fractions of the city's straight: 0.5 puts a gate halfway along.
    std::vector<float> speedTraps;
    ChainTerms chain;
    int survivalSeconds = 0;
    ScoreTerms explosion, drift;
    int soccerSeconds = 0;
    RUVO_FIELDS(kinds, destinations, leastMetres, tripKmh, tripSlackSeconds, parkSeconds, speedTraps, chain,
                survivalSeconds, explosion, drift, soccerSeconds)

    const MissionKind& Kind(GP_Type type) const { return kinds[static_cast<int>(type)]; }
    /// What the clock allows for a trip.
    int TripSeconds(float metres) const;
};

/// Loaded at first use.
const MissionTable& Missions();

} // namespace ruvo::scenes
