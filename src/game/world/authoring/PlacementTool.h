#pragma once

#include "engine/core/ObjectList.h"
#include "engine/core/Template.h"

namespace ruvo {

struct RayHit;

/// Steps of 45 degrees.
enum class Degree { Zero, FourtyFive, Ninety, OTF, OE, TTF, TS, TF, TSix };

/// What the two tools share with which an author puts copies of templates onto surfaces. What they place hangs in
/// groups under the tool's own object.
class PlacementTool : public Component {
public:
    enum class Actions { AddObjects, RemoveObjects };

    Degree degree = Degree::Zero;
    bool random = false;         ///< a random yaw instead of `degreeOffset`
    bool normalRotation = false; ///< stand square on the surface
    bool singlePrefab = true;    ///< place at a fixed offset instead of a random point of the circle
    std::vector<Template> prefabGO;
    int randomPrefab = 0; ///< the selected one of them
    Ref<Object> parent;   ///< the group that receives placed objects
    float radius = 5;     ///< of placing and of removing
    float degreeSpeed = 200;
    float degreeOffset = 0; ///< the current yaw

    // Kept for an editor; the operations do not read them.
    bool start = false;
    Template parentPrefab;
    int howManyObjects = 5, currentPrefab = 0, groupCount = 0, count = 0;
    LayerMask mask = 0;
    Actions action = Actions::AddObjects;

    /// Destroys at once the groups that are closer than `radius`.
    void RemoveObjects(Vec3 center);
    void RemoveAllObjects();
    ObjectList GetAllChildren() const;

    /// To the next step, and from 315 degrees round to 0.
    void ChangeDegree();
    void ChangeDegreeOffset();
    /// Turns for one frame in the direction of `pop`.
    void ChangeDegree(int pop);
    void ChangePrefab() { SelectNext(randomPrefab, Count(prefabGO)); }

protected:
    static void SelectNext(int& index, int listSize) { index = index >= 0 && index + 1 < listSize ? index + 1 : 0; }

    /// Where a click at `center` puts an object. Only a committing one may be scattered.
    Vec3 PlacementPoint(Vec3 center, bool commits) const;
    /// Gives it the tool's yaw, and keeps its tilt.
    void Turn(Object& object) const;
    void AlignAndTurn(Object& object, const RayHit& hit) const;
    /// Hangs it in `parent`, and that under the tool.
    void Commit(Object& object) const;
};

/// Scatters objects round a point.
class ObjectManagerCircle : public PlacementTool {
public:
    bool randomScale = false;
    float y_offset = 0;
    Vec2 scaleValue;     ///< the range of `randScale`
    float randScale = 0; ///< added to the scale of the next object

    void AddPrefab(Object& newPrefabObj, Vec3 center, Object* group, const RayHit& hit);
    /// Shows where it would go, and draws the next scale.
    void AddPrefab(Object& newPrefabObj, Vec3 center, const RayHit& hit);
};

} // namespace ruvo
