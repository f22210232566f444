/*
 * Turns raw random bits into ranges, weighted choices, ids and letters. Nearly everything goes
 * through the two-ended GetRandomValue and so advances the run's one sequence; GetRandomId alone
 * takes its bits from the system. Adding or dropping a draw therefore shifts the results of later
 * ones.
 */
#include <algorithm>
#include <random>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "platform/Settings.h"

namespace ruvo {
namespace {

/// Reads the bits as a signed number and takes the size of its remainder.
std::int64_t Fold(std::uint64_t bits, std::int64_t count) { return std::abs(static_cast<std::int64_t>(bits) % count); }

} // namespace

int CF::GetRandomValue(int min, int max) {
    if (max < min) return min;
    // The count is 64 bits wide, since the full int range holds more values than an int can. For
    // 3..5 the count is 3, and a remainder of -2 folds to 2, giving 5.
    return static_cast<int>(min + Fold(Random().Next(), std::int64_t{max} - min + 1));
}

int CF::GetRandomValue(int min, int max, const std::vector<int>& percent) {
    constexpr int kLongestSpan = 4;
    const int span = max - min;
    if (span > kLongestSpan) return GetRandomValue(min, max);
    // With 1..3 and thresholds {60, 90}, rolls 0..59 give 1, 60..90 give 2 and 91..100 give 3. A
    // span of zero or less skips the loop.
    const int roll = GetRandomValue(0, 100);
    for (int step = 0; step < span; ++step) {
        // The middle one of three values also takes its upper threshold.
        const bool inclusive = span == 2 && step == 1;
        if (roll < At(percent, step) + inclusive) return min + step;
    }
    return Max(min, max);
}

int CF::GetRandomValue(const std::vector<int>& value) { return At(value, GetRandomValue(0, Count(value) - 1)); }

float CF::GetRandomValue_Float(float min, float max) { return Random().Float(min, max); }

int CF::GetLuckyBox() {
    const int roll = GetRandomValue(0, 100);
    // The conditions add up: of 101 rolls, 0..1 give tier 4, 2..7 tier 3, 8..19 tier 2 and the
    // other 81 tier 1.
    return 1 + (roll < 20) + (roll < 8) + (roll < 2);
}

std::int64_t CF::GetRandomId() {
    std::random_device entropy;
    return 1'000'000'000 + Fold(std::uint64_t{entropy()} << 32 | entropy(), 8'999'999'999);
}

Routine CF::GetRandomRangeNumber(std::function<void(const std::vector<int>&)> action, int min, int max, int len) {
    std::vector<int> values;
    // The range must hold at least `len` different values, or the loop never ends. It draws before
    // testing, so even a `len` of 0 delivers one value.
    do {
        co_await RealSeconds(0.1f);
        const int value = GetRandomValue(min, max);
        if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    } while (Count(values) < len);
    action(values);
}

char CF::Letter() {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    return kLetters[GetRandomValue(0, Count(kLetters) - 1)];
}

std::string CF::Payload() {
    constexpr int kRandomLetters = 17;
    const std::string account = DH::ins() ? DH::ins()->GetAccountId() : "";
    std::string payload = Format("{}-{}-", platform::GetSettings().bundleVersionCode, account);
    for (int i = 0; i < kRandomLetters; ++i) payload += Letter();
    return payload;
}

} // namespace ruvo
