#pragma once

#include <string>

#include "engine/core/ObjectList.h"
#include "engine/render/Handles.h"
#include "game/gameplay/GP_Type.h"

namespace ruvo {

class Kovra_AIWaypointsContainer;

struct RaceData_Transforms {
    ObjectList startPos; ///< 0 is the player's; racers take 1, 2 ..., chasers 3, 4 ...
    ObjectList grid;     ///< takes the place of `startPos` in a race, whose track lies outside the city
    ObjectList cpsArrow; ///< the signs along the race route
};

/// What every kind of mission has.
struct RaceData_Mission {
    std::string en_title, fa_title, en_description, fa_description;
    ObjectList cps; ///< a route in order, or the places from which one is drawn; empty for kinds without a goal place
    int coin = 0;
    int gem = 0;

    void CpsVisibility(bool shown) const { ShowAll(cps, shown); }
};

struct RaceData_Race : RaceData_Mission {
    std::vector<Ref<Kovra_AIWaypointsContainer>> wp;
    int totalRacers = 0; ///< opponents
    int laps = 1;
    int wpIndex = 0; ///< the route handed out last
};

struct RaceData_Freight : RaceData_Mission {
    std::vector<int> time; ///< seconds for each destination
};

struct RaceData_MultyPoint : RaceData_Freight {
    int addTime = 0; ///< seconds gained at each checkpoint
};

struct RaceData_Speed : RaceData_Mission {
    int topSpeed = 0; ///< km/h
};

struct RaceData_NoDamage : RaceData_Freight {
    int damage = 0; ///< the budget
};

struct RaceData_Survival : RaceData_Mission {
    int damage = 0;
    int time = 0; ///< seconds
};

struct RaceData_Explosion : RaceData_Mission {
    int points = 0; ///< the target
    int time = 0;   ///< seconds
};

using RaceData_MultySpeed = RaceData_Speed;
using RaceData_Park = RaceData_NoDamage;
using RaceData_Soccer = RaceData_Explosion;
using RaceData_Drift = RaceData_Explosion;

/// The mission that a marker offers. It holds the terms of every kind at once; `type` says which are in force.
struct RaceData {
    int modesId = 0; ///< the marker's number
    GP_Type type = GP_Type::race;
    RaceData_Transforms transforms;
    RaceData_Race race;
    RaceData_Freight freight;
    RaceData_MultyPoint multyPoints;
    RaceData_Speed speed;
    RaceData_NoDamage noDamage;
    RaceData_MultySpeed multySpeed;
    RaceData_Survival survival;
    RaceData_Explosion explosion;
    RaceData_Soccer soccer;
    RaceData_Park park;
    RaceData_Drift drift;
    int dayTime = 0;                        ///< 0..3; negative hides the card's line
    int weather = 0;                        ///< 0..3; negative hides the card's line
    int difficulty = 0;                     ///< traffic, 0..3
    int randomCp = 0;                       ///< the destination that was drawn
    float distance = 0;                     ///< kilometres
    std::vector<TexturePtr> miniMapSprites; ///< by type

    const RaceData_Mission& Terms(GP_Type of) const;
    RaceData_Mission& Terms(GP_Type of);

    const ObjectList& StartPoints() const { return type == GP_Type::race ? transforms.grid : transforms.startPos; }
    std::string Title() const;
    std::string Description() const;
    /// Opponents or chasers; freight and no damage draw anew at every call.
    int TotalRacers() const;
    int Laps() const { return type == GP_Type::race ? race.laps : 0; }
    /// Seconds; park draws anew at every call.
    int Time() const;
    int TopSpeed() const;
    int Points() const;
    int Coin() const { return Terms(type).coin; }
    int Gem() const { return Terms(type).gem; }
    void SetCoin(int coin) { Terms(type).coin = coin; }
    void SetPoint(int points);
    /// The whole route, or the one destination.
    ObjectList Cps() const;
    /// Hands out the routes in turn.
    Kovra_AIWaypointsContainer* WP();
    Kovra_AIWaypointsContainer* WP(int id) const { return At(race.wp, id); }
    void SetWPTarget(Object* target, int id) const;
    /// The row of the free-ride reward tables.
    int RewardId() const;
    /// How many traffic cars to ask for.
    int Traffic() const;
    /// The damage budget that goes with a destination.
    static int Damage(int cp);
    void SetLap(int lap) { race.laps = lap; }
    void SetTotalRacer(int racers) { race.totalRacers = racers; }
    static void SetCpsVisibility(const ObjectList& cps, int index) { ShowOnly(cps, index); }
    /// Hides every destination.
    void SetAllCpsVisibility() const;
    void SetRandomCP();
};

} // namespace ruvo
