/*
 * Evaluates keyed curves and colour gradients. Both find the first key after the time and blend it
 * with the one before; times outside the keys give the end values. This rests on a sorted list,
 * which `AddKey` ensures for a curve and the caller for a gradient.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace ruvo {
namespace {

/// The first key or stop that lies after `time`.
template <class List>
auto After(List& list, float time) {
    return std::upper_bound(list.begin(), list.end(), time, [](float t, const auto& key) { return t < key.time; });
}

} // namespace

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

Curve Curve::Linear(std::initializer_list<Key> keys) {
    Curve curve(keys);
    curve.AimSlopesAtNeighbours();
    return curve;
}

void Curve::AddKey(Key key) {
    const auto next = After(keys_, key.time);
    if (next != keys_.begin() && next[-1].time == key.time) {
        next[-1] = key;
    } else {
        keys_.insert(next, key);
    }
}

void Curve::AimSlopesAtNeighbours() {
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        Key &from = keys_[i - 1], &to = keys_[i];
        // The times differ, since `AddKey` replaces a key instead of adding a second one at its
        // time.
        from.outSlope = to.inSlope = (to.value - from.value) / (to.time - from.time);
    }
}

void Curve::Smooth() {
    AimSlopesAtNeighbours();
    for (std::size_t i = 1; i + 1 < keys_.size(); ++i) {
        // Slopes of 2 before a key and 0 after it become 1; the end keys keep the slope of their
        // one line.
        keys_[i].inSlope = keys_[i].outSlope = (keys_[i].inSlope + keys_[i].outSlope) / 2;
    }
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const auto to = After(keys_, time);
    if (to == keys_.begin()) return to->value;
    const Key& from = to[-1];
    if (to == keys_.end()) return from.value;
    const float span = to->time - from.time, t = (time - from.time) / span, rest = 1 - t;
    // From 0 to 1 over a span of 1, at t = 0.25, the first part gives 0.0625 * 2.5 = 0.156; slopes
    // of 1 add 0.094, which makes the straight line's 0.25.
    return Lerp(from.value, to->value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * from.outSlope - t * to->inSlope);
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return kWhite;
    const auto to = After(stops, time);
    if (to == stops.begin()) return to->color;
    if (to == stops.end()) return stops.back().color;
    return Lerp(to[-1].color, to->color, InverseLerp(to[-1].time, to->time, time));
}

} // namespace ruvo
