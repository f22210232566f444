#pragma once

#include <array>
#include <string>
#include <vector>

#include "art/world/WorldLayout.h"
#include "engine/core/JsonFields.h"

namespace ruvo::art {

/// What carries a piece of road.
enum class Stretch { ground, tunnel, bridge, suspension };
RUVO_ENUM_NAMES(Stretch, ground, tunnel, bridge, suspension)

/// A tunnel or bridge, between the points of the road nearest to two map points.
struct SpanSpec {
    Stretch kind = Stretch::tunnel;
    Vec2 from, to;
    RUVO_FIELDS(kind, from, to)
};

/// x, z, height, and the radius with which the road rounds this point.
using RoadPoint = std::array<float, 4>;

/// The centre line of a road: straights joined by arcs, sampled at even steps.
class RoadLine {
public:
    /// A run of samples, both ends included.
    struct Span {
        Stretch kind;
        int first, last;
    };

    /// Throws a `FatalError` that starts with `label` when the points give no drivable road.
    RoadLine(const std::vector<RoadPoint>& points, const std::vector<SpanSpec>& spans, bool closed, Vec3 origin,
             const std::string& label);

    bool Closed() const { return closed_; }
    float Length() const { return length_; }
    float Step() const { return length_ / static_cast<float>(Segments()); }
    int Segments() const { return static_cast<int>(samples_.size()) - 1; }
    /// The index wraps on a closed line and clamps on an open one; so does the distance of `At`.
    const Place& Sample(int index) const { return samples_[Bound(index)]; }
    Place At(float distance) const;
    /// Degrees turned per metre, positive to the right.
    float Bend(int index) const { return DeltaAngle(Sample(index - 1).yaw, Sample(index + 1).yaw) / (2 * Step()); }
    /// What carries the segment that starts at this sample.
    Stretch StretchAt(int index) const;
    const std::vector<Span>& Spans() const { return spans_; }
    int NearestSample(Vec3 point) const;

private:
    int Bound(int index) const;

    bool closed_;
    float length_ = 0;
    std::vector<Place> samples_; ///< a closed line repeats its first sample at the end
    std::vector<Span> spans_;
};

} // namespace ruvo::art
