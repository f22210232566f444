/*
 * Turns corner points into an evenly spaced line, smooths it, and gives each point a speed that
 * its bend and the braking distance allow. The constructor does all of this once. Afterwards
 * `Follow` moves `at_` along with the car, and `Ahead` and `SpeedWithin` look forward from there,
 * so `Follow` comes first in each frame.
 */
#include "play/RacingLine.h"

#include "engine/core/Lists.h"

namespace ruvo::play {

namespace {

constexpr float kSpacing = 2;     ///< metres between points
constexpr float kFlatOut = 150;   ///< metres a second
constexpr int kSearchPoints = 40; ///< how far ahead the car is looked for

int Steps(float metres) { return static_cast<int>(metres / kSpacing); }

} // namespace

RacingLine::RacingLine(const std::vector<Vec3>& corners, const Style& style) : closed_(style.closed) {
    if (corners.empty()) return;
    float along = 0;
    for (int i = 0; i < Count(corners) - !closed_; ++i) {
        const Vec3 from = Flat(corners[i]), to = Flat(corners[(i + 1) % Count(corners)]);
        const float leg = Distance(from, to);
        // `along` carries the remainder round the corner: a leg of 5 m gets points at 0, 2 and 4,
        // and the next leg starts 1 m in. A leg of no length adds no point, so nothing is divided
        // by zero.
        for (; along < leg; along += kSpacing) points_.push_back(Lerp(from, to, along / leg));
        along -= leg;
    }
    if (!closed_) points_.push_back(Flat(corners.back()));
    Round(style);
    PlanSpeeds(style);
}

// Needs at least one point. With ten points, a loop turns -1 into 9 and 12 into 2, while an open
// line stops at 0 and 9.
int RacingLine::Index(int i) const {
    const int count = Count(points_);
    return closed_ ? (i % count + count) % count : Clamp(i, 0, count - 1);
}

void RacingLine::Round(const Style& style) {
    const std::vector<Vec3> middle = points_;
    for (int times = style.rounding; times > 0; --times) {
        const std::vector<Vec3> before = points_;
        for (int i = !closed_; i < Count(points_) - !closed_; ++i) {
            const Vec3 rounded = (before[Index(i - 1)] + before[i] + before[Index(i + 1)]) / 3;
            // The shift is measured from the unsmoothed line, so `leeway` limits all rounds
            // together and not each one. The ends of an open line stay put.
            points_[i] = middle[i] + ClampLength(rounded - middle[i], style.leeway);
        }
    }
}

void RacingLine::PlanSpeeds(const Style& style) {
    constexpr int kSpan = 4;
    constexpr float kCrawl = 4;
    for (int i = 0; i < Count(points_); ++i) {
        const float turn = AngleBetween(points_[i] - points_[Index(i - kSpan)], points_[Index(i + kSpan)] - points_[i]);
        const float curvature = Max(turn * kDegToRad / (kSpan * kSpacing), 1e-5f);
        // Speed in a bend is the root of grip times radius: a grip of 9 and a radius of 25 m give
        // 15 m/s. The floor under the curvature keeps straights from dividing by zero.
        speeds_.push_back(Clamp(std::sqrt(style.grip / curvature), kCrawl, kFlatOut));
    }
    if (!closed_) speeds_.back() = style.endSpeed;
    // Backwards, so that braking begins in time; a loop needs a second round.
    for (int i = Count(points_) * (closed_ ? 2 : 1) - 2; i >= 0; --i) {
        const float next = speeds_[Index(i + 1)];
        // From a stop with a braking of 8, the points before it allow about 5.7 and then 8 m/s.
        speeds_[Index(i)] = Min(speeds_[Index(i)], std::sqrt(next * next + 2 * style.braking * kSpacing));
    }
}

float RacingLine::Follow(Vec3 position) {
    // A loop may be joined anywhere; an open line is driven from its start.
    const int first = Max(at_, 0), reach = at_ < 0 && closed_ ? Count(points_) : kSearchPoints;
    at_ = first;
    for (int i = first; i < first + reach; ++i) {
        if (Distance(points_[Index(i)], Flat(position)) < Distance(points_[at_], Flat(position))) at_ = Index(i);
    }
    return Distance(points_[at_], Flat(position));
}

Vec3 RacingLine::Ahead(float metres) const { return points_[Index(at_ + Steps(metres))]; }

float RacingLine::SpeedWithin(float metres) const {
    float lowest = kFlatOut;
    for (int i = 0; i <= Steps(metres); ++i) lowest = Min(lowest, speeds_[Index(at_ + i)]);
    return lowest;
}

} // namespace ruvo::play
