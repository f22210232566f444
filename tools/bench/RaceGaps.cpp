#include "bench/RaceGaps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Race.h"
#include "game/gameplay/LeagueRaceData.h"
#include "game/gameplay/RacerData.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/CarClasses.h"
#include "platform/Environment.h"
#include "play/Shortcuts.h"

namespace ruvo::bench {
namespace {

using play::Session;

/// What a player brings to a league: the car, its tuning in every stat, its stars, and the end panels seen so far.
struct Driver {
    int car = 0, level = 0, stars = 0, rides = 0;
};

struct League {
    int points; ///< within the league
    Driver player;
};

/// By league; the car is bought on entering a class, tuned and starred while the player climbs through it. It has
/// level 3 by its first race in the class: that costs about its price again, which the races below have paid for.
/// Each league is raced halfway up its points: the first car of class C, bought at 1000 points, has its fourth level by
/// 1200, which costs a sixth of the next league's car and its tuning.
constexpr std::array<League, 14> kLeagues = {{{100, {0, 0, 0, 5}},
                                              {300, {3, 1, 0, 15}},
                                              {500, {7, 2, 0, 25}},
                                              {800, {10, 3, 1, 35}},
                                              {1200, {16, 4, 0, 45}},
                                              {1600, {19, 3, 1, 55}},
                                              {2100, {22, 4, 1, 65}},
                                              {2700, {24, 4, 2, 75}},
                                              {3300, {29, 3, 1, 85}},
                                              {4000, {33, 3, 2, 95}},
                                              {4800, {36, 4, 2, 105}},
                                              {5600, {40, 3, 2, 115}},
                                              {7000, {44, 4, 3, 125}},
                                              {8500, {50, 4, 3, 135}}}};

/// The first car of a class is its slowest; bought and never tuned.
Driver Weakest(const Driver& driver) { return {kCarClasses[CarClassOf(driver.car)].firstId, 0, 0, driver.rides}; }

std::string Document(const Driver& driver, int points) {
    const std::string stats =
        Format(R"({{"speed": {0}, "engine": {0}, "brake": {0}, "shiftTime": {0}, "nitro": {0}, "wheels": {0}}})",
               driver.level);
    return Format(R"({{"noAds": true, "curCar": {0}, "cars": {{"{0}": {{"car": 1, "stats": {1}, "starPercent": {2}}}}},
                      "account": {{"leagueData": {{"points": {3}}}}}, "ride_experience": {4}}})",
                  driver.car, stats, driver.stars, points, driver.rides);
}

/// Metres along the race, from the progress that ranks the cars.
class Course {
public:
    explicit Course(const std::vector<Vec3>& checkpoints) : checkpoints_(checkpoints) {
        for (int i = 0; i < Count(checkpoints); ++i) {
            starts_.push_back(lap_);
            lap_ += Leg(i);
        }
    }

    float Lap() const { return lap_; }

    float Covered(const RacerData& car) const {
        if (!car.canPoints) return 0;
        const int at = Min(car.currentId, Count(checkpoints_) - 1);
        return static_cast<float>(car.curLap - 1) * lap_ + starts_[at] + Clamp01(car.lapRot) * Leg(at);
    }

private:
    float Leg(int i) const { return Distance(checkpoints_[i], checkpoints_[(i + 1) % Count(checkpoints_)]); }

    std::vector<Vec3> checkpoints_;
    std::vector<float> starts_;
    float lap_ = 0;
};

struct Sample {
    double time;
    float metres;
};

struct Result {
    int place = 0, cars = 0;
    double margin = 0;   ///< seconds to the nearest rival; more than 0 when the player is ahead of it
    double toWinner = 0; ///< seconds behind the winner, or 0
    int leadChanges = 0; ///< after the start
    bool playerLed = false, leadLost = false;
};

/// When a car that has not finished would have: at the speed it kept over its last seconds.
double FinishTime(const std::vector<Sample>& trace, float distance) {
    constexpr double kRecent = 5; // seconds
    const Sample& last = trace.back();
    if (last.metres >= distance) {
        const auto first =
            std::find_if(trace.begin(), trace.end(), [&](const Sample& s) { return s.metres >= distance; });
        return first->time;
    }
    auto earlier =
        std::find_if(trace.rbegin(), trace.rend(), [&](const Sample& s) { return last.time - s.time >= kRecent; });
    const Sample& from = earlier == trace.rend() ? trace.front() : *earlier;
    const double recent = (last.metres - from.metres) / Max(last.time - from.time, 1e-3);
    const double overall = last.metres / Max(last.time - trace.front().time, 1e-3);
    return last.time + (distance - last.metres) / std::max({recent, 0.5 * overall, 1.0});
}

Result Race(const Driver& driver, int points, int map, int seed) {
    constexpr double kLongestRace = 400; // seconds
    constexpr double kSettled = 10;      // seconds after the green light before the lead counts
    constexpr float kClearLead = 10;     // metres
    Session game({.player = Document(driver, points), .seed = seed});
    play::EnterRace(game, GameModeType::league_race, {.mapId = map, .lap = 1 + map % 2, .trafic = seed % 4});
    play::WaitForGreenLight(game);
    game.SetAutopilot(true);

    const double green = Time::Now();
    const std::vector<Ref<RacerData>> racers = SpawnCar::ins()->GetRacers();
    const Course course(racers.front()->cpAllPos);
    const float distance = course.Lap() * static_cast<float>(GP_Race::ins()->totalLap);
    std::vector<std::vector<Sample>> traces(racers.size());
    Result result;
    int leader = -1;
    game.beforeFrame.Add([&] {
        if (!GP::MissionRunning()) return;
        for (std::size_t i = 0; i < racers.size(); ++i) {
            if (racers[i]) traces[i].push_back({Time::Now() - green, course.Covered(*racers[i])});
        }
        if (Time::Now() - green < kSettled) return;
        for (std::size_t i = 0; i < racers.size(); ++i) {
            const auto lead = [&](std::size_t other) {
                return other == i || traces[other].empty() ||
                       traces[i].back().metres > traces[other].back().metres + kClearLead;
            };
            bool leads = !traces[i].empty();
            for (std::size_t other = 0; other < racers.size(); ++other) leads = leads && lead(other);
            if (!leads || leader == static_cast<int>(i)) continue;
            result.leadChanges += leader >= 0;
            result.leadLost = result.leadLost || leader == 0;
            leader = static_cast<int>(i);
            result.playerLed = result.playerLed || i == 0;
        }
    });
    if (!game.WaitUntil([] { return !GP::MissionRunning(); }, kLongestRace))
        throw play::PlayError("the race did not end");

    const double player = FinishTime(traces.front(), distance);
    double nearest = std::numeric_limits<double>::max(), winner = player;
    result.place = 1;
    result.cars = Count(racers);
    for (std::size_t i = 1; i < traces.size(); ++i) {
        if (traces[i].empty()) continue;
        const double rival = FinishTime(traces[i], distance);
        result.place += rival < player;
        winner = Min(winner, rival);
        if (std::abs(rival - player) < std::abs(nearest)) nearest = rival - player;
    }
    result.margin = nearest;
    result.toWinner = player - winner;
    return result;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

void Print(const char* who, int league, int map, const Driver& driver, const Result& result) {
    std::printf(
        "%-8s league %2d  track %2d  car %2d level %d  place %d/%d  margin %+6.1f s  behind winner %5.1f s  "
        "lead changes %d%s\n",
        who, league, map, driver.car, driver.level, result.place, result.cars, result.margin, result.toWinner,
        result.leadChanges, result.leadLost ? "  lead lost" : "");
    std::fflush(stdout);
}

} // namespace

double LeadMargin() {
    std::vector<double> margins;
    for (int map = 0; map < kRaceMapCount; ++map) {
        const League& league = kLeagues[map];
        margins.push_back(std::abs(Race(league.player, league.points, map, map + 1).margin));
    }
    return Median(margins);
}

/// The leagues named by RUVO_LEAGUES ("4" or "3,5,6"), so that parts of the table can run side by side; all unless set.
std::vector<int> ChosenLeagues() {
    std::vector<int> leagues;
    const std::string chosen = platform::Variable("RUVO_LEAGUES", "");
    for (const std::string& word : chosen.empty() ? std::vector<std::string>{} : Split(chosen, ',')) {
        const std::optional<int> league = ParseInt(word);
        if (!league || *league < 0 || *league >= Count(kLeagues)) throw FatalError("RUVO_LEAGUES: no league " + word);
        leagues.push_back(*league);
    }
    if (leagues.empty())
        for (int league = 0; league < Count(kLeagues); ++league) leagues.push_back(league);
    return leagues;
}

void LeagueTable() {
    const std::vector<int> leagues = ChosenLeagues();
    for (const bool weakest : {false, true}) {
        std::vector<double> margins;
        int topTwo = 0, wins = 0, lost = 0;
        for (const int league : leagues) {
            const Driver driver = weakest ? Weakest(kLeagues[league].player) : kLeagues[league].player;
            for (int map = 0; map < kRaceMapCount; ++map) {
                const Result result = Race(driver, kLeagues[league].points, map, league * kRaceMapCount + map + 1);
                Print(weakest ? "weakest" : "player", league, map, driver, result);
                margins.push_back(std::abs(result.margin));
                topTwo += result.place <= 2;
                wins += result.place == 1;
                lost += result.leadLost;
            }
        }
        if (margins.empty()) continue;
        std::printf("%s: %d races, %d won, %d among the first two, %d with the lead lost, median margin %.1f s\n",
                    weakest ? "weakest" : "player", Count(margins), wins, topTwo, lost, Median(margins));
    }
}

} // namespace ruvo::bench
