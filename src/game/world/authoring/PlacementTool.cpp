/*
 * Supplies the shared steps of placing objects by hand: choosing a point, turning, aligning to the
 * surface, and hanging the result under a group. The circle tool joins them into two calls, one
 * that only places and one that also commits, and the random scale drawn by the first is used by
 * the second.
 */
#include "game/world/authoring/PlacementTool.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace ruvo {

void PlacementTool::RemoveObjects(Vec3 center) {
    // Walks a copy of the child list, because destroying a child at once changes the real one.
    for (Object* child : GetAllChildren()) {
        if (child && Distance(child->Position(), center) < radius) child->DestroyNow();
    }
}

void PlacementTool::RemoveAllObjects() {
    for (Object* child : GetAllChildren()) {
        if (child) child->DestroyNow();
    }
}

ObjectList PlacementTool::GetAllChildren() const { return {Owner().Children().begin(), Owner().Children().end()}; }

void PlacementTool::ChangeDegree() {
    // Steps to the next enumerator and returns to Zero after TF.
    degree = degree >= Degree::TF ? Degree::Zero : static_cast<Degree>(static_cast<int>(degree) + 1);
    ChangeDegreeOffset();
}

// Enumerators count steps of 45 degrees: the value 3 gives 135.
void PlacementTool::ChangeDegreeOffset() { degreeOffset = static_cast<float>(degree) * 45; }

void PlacementTool::ChangeDegree(int pop) {
    degreeOffset += degreeSpeed * Time::Delta() * static_cast<float>(pop);
    // Passing either end jumps to the other, and the overshoot is dropped.
    if (degreeOffset > 360) degreeOffset = 0;
    if (degreeOffset < 0) degreeOffset = 360;
}

Vec3 PlacementTool::PlacementPoint(Vec3 center, bool commits) const {
    // Without a commit the point is a fixed corner offset, so the object does not jump about
    // between calls.
    if (singlePrefab || !commits) return center + Vec3{radius, 0, radius};
    // The square root spreads points evenly over the disc's area: 0.25 gives half the radius, and
    // that inner disc is a quarter of the area.
    const float distance = radius * std::sqrt(Random().Value());
    return center + Quat::FromEuler(0, Random().Float(0, 360), 0) * (kForward * distance);
}

// Replaces only the yaw and keeps the tilt that an alignment may have given.
void PlacementTool::Turn(Object& object) const {
    const Vec3 angles = object.Euler();
    object.SetEuler({angles.x, random ? Random().Float(0, 360) : degreeOffset, angles.z});
}

void PlacementTool::AlignAndTurn(Object& object, const RayHit& hit) const {
    // Aligning sets the whole rotation, so it has to come before the turn or the yaw would be
    // lost.
    if (normalRotation) object.SetRotation(Quat::FromTo(kUp, hit.normal));
    Turn(object);
}

void PlacementTool::Commit(Object& object) const {
    object.SetParent(parent);
    // Brings the group under this tool's object, unless it is that object or already a direct
    // child of it.
    if (parent && parent != &Owner() && parent->Parent() != &Owner()) parent->SetParent(&Owner());
}

void ObjectManagerCircle::AddPrefab(Object& newPrefabObj, Vec3 center, Object* group, const RayHit& hit) {
    parent = group;
    newPrefabObj.SetPosition(PlacementPoint(center, true) + kUp * y_offset);
    // Uses the scale drawn by the last call that did not commit, added to each axis of the
    // object's own scale.
    if (randomScale) newPrefabObj.SetLocalScale(newPrefabObj.LocalScale() + kOne * randScale);
    AlignAndTurn(newPrefabObj, hit);
    Commit(newPrefabObj);
}

void ObjectManagerCircle::AddPrefab(Object& newPrefabObj, Vec3 center, const RayHit& hit) {
    newPrefabObj.SetPosition(PlacementPoint(center, false) + kUp * y_offset);
    AlignAndTurn(newPrefabObj, hit);
    randScale = Random().Float(scaleValue.x, scaleValue.y);
}

} // namespace ruvo
