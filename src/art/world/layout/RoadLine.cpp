/*
 * Builds a road's centre line from map points and answers questions about it by sample index or
 * distance. The constructor has Trace turn the points into a Course of straights, arcs and height
 * marks, samples it at even steps and then ties the spans to sample numbers. The course is dropped
 * after that, and later calls read just the samples and spans. Bound settles what an index past
 * either end means, for closed and open lines.
 */
#include "art/world/layout/RoadLine.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"

namespace ruvo::art {
namespace {

constexpr float kSampleStep = 8;    // metres
constexpr float kLevelEnd = 24;     // metres of an open road that stay level with its junction
constexpr float kStraightOn = 0.5f; // degrees of turn that need no radius

/// A straight or an arc.
struct Leg {
    float begin; ///< metres along the road
    Place start;
    float bend; ///< degrees per metre

    Place At(float along) const {
        // A straight must be taken out first, as its radius would divide by zero. The radius keeps
        // the sign of the bend, so a left bend needs no case of its own. A bend of 1.5 gives a
        // radius of 38.2 m: 60 m along, the road has turned 90 degrees and lies 38.2 m ahead and
        // 38.2 m to the right.
        if (bend == 0) return start.Moved({0, 0, along});
        const float radius = kRadToDeg / bend;
        const float angle = along / radius;
        return start.Moved({radius * (1 - std::cos(angle)), 0, radius * std::sin(angle)}, along * bend);
    }
};

struct HeightMark {
    float along, height;
};

struct Course {
    std::vector<Leg> legs;
    std::vector<HeightMark> heights;
    float length = 0;

    /// The road is level at every mark and eases between them.
    Place At(float along) const {
        // A straight of no length begins where its arc does; searching from the back lets the arc
        // win. `along` must not be negative, since the first leg begins at 0.
        const auto leg = std::find_if(legs.rbegin(), legs.rend(), [along](const Leg& l) { return l.begin <= along; });
        Place place = leg->At(along - leg->begin);
        // The search skips the first mark and falls back on the last, so `next` has a mark before
        // it in either case.
        const auto next = std::find_if(heights.begin() + 1, heights.end() - 1,
                                       [along](const HeightMark& mark) { return mark.along >= along; });
        const HeightMark& previous = *(next - 1);
        place.position.y = Lerp(previous.height, next->height, SmoothStep(previous.along, next->along, along));
        return place;
    }
};

Vec3 Ground(const RoadPoint& point) { return {point[0], 0, point[1]}; }

[[noreturn]] void Reject(const std::string& label, int point, const char* fault) {
    throw FatalError(Format("{}: point {} {}", label, point, fault));
}

/// The first and the last point are never rounded.
Course Trace(const std::vector<RoadPoint>& points, const std::string& label) {
    Course course;
    course.heights.push_back({0, points[0][2]});
    float used = 0; // of the coming edge, by the arc before it
    for (int i = 1; i < Count(points); ++i) {
        const Vec3 from = Ground(points[i - 1]), corner = Ground(points[i]);
        if (Distance(from, corner) < 1) Reject(label, i, "repeats the one before it");
        const Place edge{from, YawOf(corner - from)};
        const bool last = i + 1 == Count(points);
        const float turn = last ? 0 : DeltaAngle(edge.yaw, YawOf(Ground(points[i + 1]) - corner));
        const bool rounded = std::abs(turn) > kStraightOn;
        if (rounded && points[i][3] <= 0) Reject(label, i, "turns without a radius");
        const float radius = rounded ? points[i][3] : 0;
        // The arc takes this length off both edges at its corner. Two edges of 100 m with a 90
        // degree turn of radius 20 give 80 m of straight, 31.4 m of arc and 80 m of straight; the
        // corner's height mark sits in the middle of the arc, 95.7 m along.
        const float tangent = radius * std::tan(std::abs(turn) * kDegToRad / 2);
        const float straight = Distance(from, corner) - used - tangent;
        if (straight < -0.01f) Reject(label, i, "is too close to the one before it for their radii");

        course.legs.push_back({course.length, edge.Moved({0, 0, used}), 0});
        course.length += Max(straight, 0.0f);
        const float arc = radius * std::abs(turn) * kDegToRad;
        if (rounded) course.legs.push_back({course.length, edge.Moved({0, 0, used + straight}), turn / arc});
        course.heights.push_back({course.length + arc / 2, points[i][2]});
        course.length += arc;
        used = tangent;
    }
    return course;
}

} // namespace

RoadLine::RoadLine(const std::vector<RoadPoint>& points, const std::vector<SpanSpec>& spans, bool closed, Vec3 origin,
                   const std::string& label)
    : closed_(closed) {
    if (Count(points) < (closed ? 4 : 2)) throw FatalError(label + ": too few points");
    std::vector<RoadPoint> course = points;
    // Going back to the first point closes the loop. That point is not rounded, hence the check
    // below that the line arrives in the direction in which it left.
    if (closed) course.push_back(points.front());
    Course traced = Trace(course, label);
    if (!closed) {
        traced.heights.front().along += kLevelEnd;
        traced.heights.back().along -= kLevelEnd;
    } else if (std::abs(DeltaAngle(traced.legs.back().start.yaw, traced.legs.front().start.yaw)) > kStraightOn) {
        Reject(label, 0, "is the start line and must lie on a straight");
    }

    length_ = traced.length;
    // The step is adjusted to fit the length: 191.4 m becomes 24 segments of 7.98 m.
    const int segments = Max(1, RoundToInt(length_ / kSampleStep));
    for (int i = 0; i <= segments; ++i) {
        samples_.push_back(traced.At(length_ * static_cast<float>(i) / static_cast<float>(segments)));
        samples_.back().position += origin;
    }
    if (closed) samples_.back() = samples_.front();

    for (const SpanSpec& span : spans) {
        const int first = NearestSample(origin + Vec3{span.from.x, 0, span.from.y});
        const int last = NearestSample(origin + Vec3{span.to.x, 0, span.to.y});
        // This also rules out a span across the start of a closed line, where the sample numbers
        // begin again.
        if (first >= last) throw FatalError(label + ": a span ends before it begins");
        spans_.push_back({span.kind, first, last});
    }
}

int RoadLine::Bound(int index) const {
    // In C++ the remainder of a negative index is not positive, hence the second one: with 24
    // segments, -1 becomes 23 and 24 becomes 0.
    return closed_ ? (index % Segments() + Segments()) % Segments() : Clamp(index, 0, Segments());
}

Place RoadLine::At(float distance) const {
    const float steps = distance / Step();
    // Rounding down, not toward zero, keeps t between 0 and 1 for distances behind the start of a
    // closed line.
    const int index = static_cast<int>(std::floor(steps));
    const Place &a = Sample(index), &b = Sample(index + 1);
    const float t = steps - static_cast<float>(index);
    return {Lerp(a.position, b.position, t), LerpAngle(a.yaw, b.yaw, t)};
}

Stretch RoadLine::StretchAt(int index) const {
    const int bound = Bound(index);
    for (const Span& span : spans_) {
        // The segment that starts at a span's last sample lies beyond the span, so that sample is
        // left out.
        if (bound >= span.first && bound < span.last) return span.kind;
    }
    return Stretch::ground;
}

int RoadLine::NearestSample(Vec3 point) const {
    const auto nearest = std::min_element(samples_.begin(), samples_.end(), [point](const Place& a, const Place& b) {
        return LengthSquared(Flat(a.position - point)) < LengthSquared(Flat(b.position - point));
    });
    return static_cast<int>(nearest - samples_.begin());
}

} // namespace ruvo::art
