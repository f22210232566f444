/*
 * Turns the player's league, star or ride experience into the strength of computer-driven cars. A
 * larger divisor makes a weaker car, so the tables fall as the grade rises.
 */
#include <array>

#include "engine/core/Lists.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"

namespace ruvo {

namespace {

constexpr int kTopStar = 5;

struct Range {
    float low, high;

    float Draw() const { return CF::GetRandomValue_Float(low, high); }
};

/// By star.
constexpr Range kDivisors[] = {{1.7f, 1.85f}, {1.45f, 1.65f}, {1.25f, 1.45f}, {1, 1.2f}, {0.9f, 1}, {0.7f, 0.95f}};
// Every range starts lower than its match in kDivisors, so versus opponents tend to be stronger at
// the same star.
constexpr Range kVersusDivisors[] = {{1.3f, 1.55f},  {1.15f, 1.25f}, {1.05f, 1.15f},
                                     {0.95f, 1.05f}, {0.85f, 1},     {0.6f, 0.85f}};

// Values outside 0..4, negative ones included, count as the top star, which keeps the table index
// in range.
bool BelowTopStar(int star) { return star >= 0 && star < kTopStar; }

} // namespace

float GameManager::League_Dificculty_Percent() {
    constexpr std::array kByLeague{1.75f, 1.55f, 1.35f, 1.2f, 1.15f, 1.0f, 0.9f, 0.85f, 0.75f, 0.65f};
    constexpr float kTopLeagues = 0.55f;
    // The table covers leagues 0 to 9; leagues 10 to 13 take the fallback.
    return At(kByLeague, ins() ? ins()->League_MyLeague : 0, kTopLeagues);
}

float GameManager::FreeRide_Dificculty_Percent(int star) {
    constexpr float kTutorial = 2.5f;
    if (IsTutorial()) return kTutorial;
    return (IsVersusMode() ? kVersusDivisors : kDivisors)[BelowTopStar(star) ? star : kTopStar].Draw();
}

float GameManager::GetStarPercent(int star) {
    constexpr float kPerStar = 0.05f;
    constexpr Range kTop{0.25f, 0.35f};
    if (IsTutorial()) return 0;
    // Star 2 draws between 0.10 and 0.15, while the top star has its own, wider range.
    const float low = kPerStar * static_cast<float>(star);
    return (BelowTopStar(star) ? Range{low, low + kPerStar} : kTop).Draw();
}

int GameManager::GetAiStar() {
    constexpr std::pair<int, int> kStarsByGrade[] = {{0, 0}, {0, 1}, {1, 3}, {2, 5}, {3, 5}};
    if (IsTutorial()) return CF::GetRandomValue(0, kTopStar);
    const auto [low, high] = kStarsByGrade[GetExactStar()];
    return CF::GetRandomValue(low, high);
}

int GameManager::GetExactStar() {
    constexpr int kRidesForGrade[] = {15, 40, 80, 125};
    int grade = 0;
    // Each bound reached adds one: 90 rides pass 15, 40 and 80 for grade 3, from which GetAiStar
    // draws 2 to 5.
    for (int rides : kRidesForGrade) grade += DH::ins()->playerData.ride_experience >= rides;
    return grade;
}

} // namespace ruvo
