/*
 * Builds a path by walking from one road segment to a random follower, and lays checkpoints along
 * it. The turn at a segment's last point picks the list of followers, and the chosen one is sorted
 * to run on from the path's current end. RacePath instead switches on a stretch of a fixed row.
 */
#include "game/gameplay/Navigation.h"

#include <algorithm>

#include "game/playerdata/CF.h"

namespace ruvo {

int Navigation_Points::GetDirects(int id) const {
    const Navigation_Direct* marker = At(directs, id);
    return marker ? marker->GetDirect() : 0;
}

Navigation_Points* Navigation_Points::GetNextPoints(Vec3 position, int dir, const Navigation_Points* lastNav) {
    direct = dir;
    // CleanUpList works on a copy, so the segment's own lists keep their null and excluded
    // entries.
    const List candidates = CleanUpList(dir == 1 ? nextPoints_1 : nextPoints_2, lastNav);
    if (candidates.empty()) return nullptr;
    Navigation_Points* next = candidates[CF::GetRandomValue(0, Count(candidates) - 1)];
    // This reorders the follower's own point list, and the new order remains after the call.
    Sort(position, *next);
    return next;
}

Navigation_Points::List Navigation_Points::CleanUpList(List segments, const Navigation_Points* lastNav) {
    std::erase_if(segments, [lastNav](const Navigation_Points* segment) { return !segment || segment == lastNav; });
    return segments;
}

void Navigation_Points::Sort(Vec3 position, Navigation_Points& segment) {
    std::stable_sort(segment.cps.begin(), segment.cps.end(), [position](const Object* a, const Object* b) {
        return Distance(a->Position(), position) < Distance(b->Position(), position);
    });
}

const std::vector<Vec3>& Navigation::GetPath() {
    cps.clear();
    Navigation_Points* segment = At(points, 0);
    // The draw only limits the number of segments; a dead end stops the path sooner. The test for
    // an empty segment keeps cps.back() valid below.
    for (int left = CF::GetRandomValue(2, 9); left > 0 && segment && !segment->cps.empty(); --left) {
        SetPath(segment->GetPoints());
        segment = segment->GetNextPoints(cps.back(), segment->GetDirects(Count(segment->cps) - 1), segment);
    }
    return cps;
}

void Navigation::SetPath(const ObjectList& segmentPoints) {
    for (const Object* point : segmentPoints) cps.push_back(point->Position());
}

void Navigation::CreatePath() {
    GetPath();
    // A row of 5 with a path of 3 keeps 0 to 2 on and turns 3 and 4 off. Path points beyond the
    // row get no checkpoint.
    for (int i = 0; i < Count(checkPoints); ++i) {
        checkPoints[i]->SetActive(InRange(cps, i));
        if (InRange(cps, i)) checkPoints[i]->SetPosition(cps[i]);
    }
}

void RacePath::GetPath() {
    constexpr int kShortest = 10;
    const int first = CF::GetRandomValue(0, 9);
    // With 30 points and a first of 4, the end is drawn between 14 and 28. Max keeps the upper
    // bound from falling below the lower one on a short row.
    GetPath(first, CF::GetRandomValue(first + kShortest, Max(first + kShortest, Count(points) - 2)));
}

void RacePath::GetPath(int min, int max) {
    max = Min(max, Count(points));
    for (int i = 0; i < Count(cps); ++i) {
        // For 4 and 14, checkpoints 5 to 13 are on; 4 is moved into place but stays off.
        cps[i]->SetActive(min < i && i < max);
        if (min <= i && i < max) cps[i]->SetPosition(points[i]->Position());
    }
}

} // namespace ruvo
