/*
 * Places segments or points where the user clicks, and fits a post and a box collider to each.
 * Both AddPrefab overloads pack their arguments into a click and meet in Place, which chooses
 * between one object for each segment and one object whose children are placed in turn. A click
 * that does not commit can be repeated for the same object; committing a segment hangs it under
 * the group and makes its end the start of the next. The current object, post and collider are
 * kept between calls, so that the material operations can reach them.
 */
#include "game/world/authoring/ObjectPosition.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace ruvo {

void ObjectPosition::AddPrefab(Object& newPrefabObj, Vec3 center, Object* group, const RayHit& hit, Object* sotoon,
                               Object* box) {
    // Set before placing, because Commit hangs the object under this parent.
    parent = group;
    Place(newPrefabObj, {PlacementPoint(center, true) + kUp * posOffset, hit, sotoon, box, true});
}

void ObjectPosition::AddPrefab(Object& newPrefabObj, Vec3 center, const RayHit& hit, Object* sotoon, Object* box) {
    Place(newPrefabObj, {PlacementPoint(center, false) + kUp * posOffset, hit, sotoon, box, false});
}

void ObjectPosition::Place(Object& object, const Click& click) {
    currentObject = object;
    if (!multiPoint) return PlaceSegment(object, click);
    collider_Object = click.box;
    // Once the index is past the last child, a click places nothing.
    if (!object.Child(multy_index)) return;
    if (multy_index == 0) return PlaceFirstPoint(object, click);
    PlaceLaterPoint(object, click);
}

void ObjectPosition::PlaceFirstPoint(Object& object, const Click& click) {
    sotoon_Object = click.post;
    object.SetPosition(click.point);
    const Vec3 start = object.Child(0)->Position();
    AlignAndTurn(object, click.hit);
    PlacePost(start, *object.Child(0));
}

// A click that does not commit also applies the post's material and draws the points still to come
// onto this one, so that the chain ends here for now.
void ObjectPosition::PlaceLaterPoint(Object& object, const Click& click) {
    Object& point = *object.Child(multy_index);
    point.SetPosition(click.point);
    Turn(point);
    PlacePost(click.point, point);
    if (!click.commits) Sotoon_ChangeMaterial_Do();
    StretchCollider(click.point, *object.Child(multy_index - 1), point, 0.5f);
    if (!click.commits) GatherLaterPoints();
    if (multy_index == object.ChildCount() - 1) Log::Info("Salam");
}

void ObjectPosition::PlaceSegment(Object& object, const Click& click) {
    // A segment needs both a start and an end child.
    if (object.ChildCount() < 2) return;
    Object &begin = *object.Child(0), &end = *object.Child(1);
    if (click.post) sotoon_Object = click.post;
    // A missing box clears the collider for the first segment only; later the previous one stays.
    // A missing post leaves the old one in every case.
    if (click.box || !lastPoint) collider_Object = click.box;
    if (lastPoint) {
        begin.SetPosition(lastPoint->Position());
        end.SetPosition(click.point);
        Turn(begin);
        Turn(end);
        // The click's point includes the height offset, which is taken off again for the post. The
        // post stands at the clicked end although it hangs under the start.
        PlacePost(click.point - kUp * posOffset, begin);
    } else {
        object.SetPosition(click.point);
        AlignAndTurn(object, click.hit);
        PlacePost(Flat(end.Position()) + kUp * click.point.y, end);
    }
    ChangeMaterial_1_Do();
    Sotoon_ChangeMaterial_Do();
    // A later segment has its collider at the clicked end, so the box is centred halfway back to
    // the start. The first has it at the object's own position and centres it there.
    StretchCollider(click.point, begin, end, lastPoint ? 0.5f : 0);
    // The last point moves on only with a commit, so uncommitted clicks keep starting from the
    // same place.
    if (!click.commits) return;
    Commit(object);
    lastPoint = end;
}

void ObjectPosition::PlacePost(Vec3 position, Object& holder) const {
    if (!sotoon_Object) return;
    sotoon_Object->SetPosition(position);
    Turn(*sotoon_Object);
    sotoon_Object->SetParent(&holder);
}

// The collider is turned to face the previous point, which lays the segment's length along its
// local z. With points 4 apart and a centre at 0.5, the box has its centre at z = 2 and a length
// of 4, and so reaches from one point to the other.
void ObjectPosition::StretchCollider(Vec3 from, const Object& previous, Object& holder, float centreAlong) const {
    if (!isBoxCollider || !collider_Object) return;
    collider_Object->SetPosition(from);
    collider_Object->LookAt(previous.Position());
    collider_Object->SetParent(&holder);
    collider_Object->SetLocalScale(kOne);
    auto* box = collider_Object->Get<BoxCollider>();
    if (!box) return;
    const float length = Distance(holder.Position(), previous.Position());
    // Dividing by 2.2 sets the box slightly lower than half its height would: at a height of 2.2
    // it spans -0.1 to 2.1.
    box->center = {0, collider_offset_Y / 2.2f, length * centreAlong};
    box->size = {1, collider_offset_Y, length};
    box->Refresh();
}

// Gives the points after the current one its pose: with 5 children and index 2, children 3 and 4
// move.
void ObjectPosition::GatherLaterPoints() const {
    const Object* point = currentObject ? currentObject->Child(multy_index) : nullptr;
    for (int i = multy_index + 1; point && i < currentObject->ChildCount(); ++i) {
        currentObject->Child(i)->SetPose(point->Position(), point->Rotation());
    }
}

void ObjectPosition::Multy_AddSotoon(Object* s) {
    sotoon_Object = s;
    GatherLaterPoints();
}

void ObjectPosition::ChangeMaterial_1() {
    if (!currentObject) return;
    SelectNext(materialIndex_1, Count(materials_1));
    ChangeMaterial_1_Do();
}

void ObjectPosition::ChangeMaterial_2() {
    const auto* renderer = currentObject ? currentObject->GetInChildren<MeshRenderer>() : nullptr;
    // The second set goes into slot 1, which a renderer with a single material does not have.
    if (!renderer || renderer->materials.size() < 2) return Log::Info("Yek Material Dare");
    SelectNext(materialIndex_2, Count(materials_2));
    Set_Skinned_Mat(1, At(materials_2, materialIndex_2), currentObject);
}

void ObjectPosition::Sotoon_ChangeMaterial() {
    if (!sotoon_Object) return;
    SelectNext(sotoon_materialIndex, Count(materials_1));
    Sotoon_ChangeMaterial_Do();
}

void ObjectPosition::ChangeMaterial_1_Do() { Set_Skinned_Mat(0, At(materials_1, materialIndex_1), currentObject); }

void ObjectPosition::Sotoon_ChangeMaterial_Do() {
    // Posts share the first material set with the segments but keep an index of their own.
    Set_Mesh_Mat(0, At(materials_1, sotoon_materialIndex), sotoon_Object);
}

void ObjectPosition::Set_Mesh_Mat(int Mat_Nr, MaterialPtr Mat, Object* obj) {
    auto* renderer = obj ? obj->GetInChildren<MeshRenderer>() : nullptr;
    // A missing material, object, renderer or slot leaves everything as it was.
    if (Mat && renderer && InRange(renderer->materials, Mat_Nr)) renderer->SetMaterial(std::move(Mat), Mat_Nr);
}

} // namespace ruvo
