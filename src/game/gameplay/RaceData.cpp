/*
 * Answers questions about the offered mission by picking, through `Terms`, the block of terms that
 * `type` puts in force. `SetRandomCP` draws one index, and both `Cps` and the timed kinds in
 * `Time` read it, so it has to run before either is used for a kind with a destination. Several
 * getters draw a random number on each call, so a caller that needs one stable value must keep the
 * result.
 */
#include "game/gameplay/RaceData.h"

#include "game/playerdata/CF.h"
#include "game/playerdata/LH.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"

namespace ruvo {

namespace {

constexpr GP_Type kDestinationTypes[] = {GP_Type::freight, GP_Type::speed, GP_Type::noDamage, GP_Type::park};

bool HasDestination(GP_Type type) {
    for (GP_Type each : kDestinationTypes) {
        if (each == type) return true;
    }
    return false;
}

} // namespace

const RaceData_Mission& RaceData::Terms(GP_Type of) const {
    // The enum's numeric value is the index here, so the pointers must stand in the order of
    // `GP_Type`, and a new kind needs its entry at the matching place.
    const RaceData_Mission* const byType[kMissionTypeCount] = {
        &race, &freight, &multyPoints, &speed, &noDamage, &multySpeed, &survival, &explosion, &soccer, &park, &drift};
    return *byType[static_cast<int>(of)];
}

RaceData_Mission& RaceData::Terms(GP_Type of) { return const_cast<RaceData_Mission&>(std::as_const(*this).Terms(of)); }

std::string RaceData::Title() const { return LH::DC(Terms(type).en_title, Terms(type).fa_title); }

std::string RaceData::Description() const { return LH::DC(Terms(type).en_description, Terms(type).fa_description); }

int RaceData::TotalRacers() const {
    switch (type) {
    case GP_Type::race: return race.totalRacers;
    case GP_Type::freight:
    case GP_Type::noDamage: return CF::GetRandomValue(1, 2);
    case GP_Type::survival: return Clamp(difficulty, 2, 4);
    case GP_Type::soccer: return 3;
    default: return 0;
    }
}

int RaceData::Time() const {
    switch (type) {
    // The same index picks the destination in `Cps`, so the list of seconds must run parallel to
    // `cps`.
    case GP_Type::freight: return At(freight.time, randomCp);
    case GP_Type::multyPoints: return At(multyPoints.time, randomCp);
    case GP_Type::noDamage: return At(noDamage.time, randomCp);
    case GP_Type::survival: return survival.time;
    case GP_Type::explosion: return explosion.time;
    case GP_Type::soccer: return soccer.time;
    case GP_Type::drift: return drift.time;
    case GP_Type::park: return park.time.empty() ? 0 : CF::GetRandomValue(park.time);
    default: return 0;
    }
}

int RaceData::TopSpeed() const {
    if (type == GP_Type::multySpeed) return multySpeed.topSpeed;
    return type == GP_Type::speed ? speed.topSpeed : 0;
}

int RaceData::Points() const {
    if (type == GP_Type::drift) return drift.points;
    return type == GP_Type::soccer ? soccer.points : explosion.points;
}

void RaceData::SetPoint(int points) {
    if (type == GP_Type::drift) drift.points = points;
    if (type == GP_Type::soccer) soccer.points = points;
    if (type == GP_Type::explosion) explosion.points = points;
}

ObjectList RaceData::Cps() const {
    const ObjectList& cps = Terms(type).cps;
    if (!HasDestination(type)) return cps;
    // With four places and `randomCp` 2, the result holds just `cps[2]`; an index outside the list
    // gives an empty result.
    return InRange(cps, randomCp) ? ObjectList{cps[randomCp]} : ObjectList{};
}

Kovra_AIWaypointsContainer* RaceData::WP() {
    // The step comes before the read: from the initial index 0, three routes are handed out as 1,
    // 2, 0. An empty list also ends at index 0.
    if (++race.wpIndex >= Count(race.wp)) race.wpIndex = 0;
    return WP(race.wpIndex);
}

void RaceData::SetWPTarget(Object* target, int id) const {
    if (auto* route = WP(id)) route->SetTarget(target);
}

int RaceData::RewardId() const {
    return type == GP_Type::race ? CF::GetDifficultyReward(race.laps, difficulty) : CF::GetDifficultyReward(difficulty);
}

int RaceData::Traffic() const {
    switch (difficulty) {
    case 0: return 0;
    case 1: return CF::GetRandomValue(2, 5);
    case 2: return CF::GetRandomValue(5, 10);
    default: return CF::GetRandomValue(10, 15);
    }
}

int RaceData::Damage(int cp) { return cp == 0 ? 9 : (cp == 1 ? 10 : 11); }

void RaceData::SetAllCpsVisibility() const {
    for (GP_Type each : kDestinationTypes) Terms(each).CpsVisibility(false);
}

void RaceData::SetRandomCP() {
    if (type == GP_Type::soccer) return;
    // `Max` keeps the upper bound at 0 when there are no places, where `Count - 1` would be -1.
    randomCp = HasDestination(type) ? CF::GetRandomValue(0, Max(0, Count(Terms(type).cps) - 1)) : 0;
}

} // namespace ruvo
