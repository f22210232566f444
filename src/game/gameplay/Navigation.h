#pragma once

#include "engine/core/ObjectList.h"

namespace ruvo {

/// Marks which way a road turns at one of its points.
class Navigation_Direct : public Component {
public:
    int direct = 0;

    int GetDirect() const { return direct; }
};

/// One road segment, and the segments that may follow it.
class Navigation_Points : public Component {
public:
    using List = std::vector<Ref<Navigation_Points>>;

    ObjectList cps;
    std::vector<Ref<Navigation_Direct>> directs; ///< one for each point
    List nextPoints_1, nextPoints_2;             ///< after turn direction 1, and after any other
    int direct = 0;                              ///< the direction last used

    const ObjectList& GetPoints() const { return cps; }
    int GetDirects(int id) const;
    /// A random follower other than `lastNav`, turned to begin near `position`; null when there is none.
    Navigation_Points* GetNextPoints(Vec3 position, int dir, const Navigation_Points* lastNav);
    static List CleanUpList(List segments, const Navigation_Points* lastNav);
    /// Orders a segment's points by their distance from `position`.
    static void Sort(Vec3 position, Navigation_Points& segment);
};

/// Chains random road segments into a path, and moves a row of checkpoints onto it.
class Navigation : public Component {
public:
    Navigation_Points::List points; ///< the first is the start
    ObjectList checkPoints;
    std::vector<Vec3> cps; ///< the path built last

    void CreatePath();
    const std::vector<Vec3>& GetPath();
    /// Appends to the path.
    void SetPath(const ObjectList& segmentPoints);
};

/// Switches on a stretch of a row of checkpoints.
class RacePath : public Component {
public:
    ObjectList points, cps;

    /// A random stretch at least ten points long.
    void GetPath();
    /// The checkpoints strictly between the two.
    void GetPath(int min, int max);
};

} // namespace ruvo
