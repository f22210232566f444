#pragma once

#include "engine/render/Handles.h"
#include "game/world/authoring/PlacementTool.h"

namespace ruvo {

/// Builds chains of objects, such as fences and wires, with a post ("sotoon") and a stretched box collider for each
/// segment. A segment's child 0 is its start and child 1 its end; in multi-point mode one object's children are all
/// the points of the chain.
class ObjectPosition : public PlacementTool {
public:
    bool multiPoint = false;
    bool isBoxCollider = true;
    int multy_index = 0; ///< the child that the next click places in multi-point mode
    std::vector<Template> Sotoon_prefabGO;
    int Sotoon_randomPrefab = 0;
    Ref<Object> sotoon_Object, currentObject, collider_Object;
    Ref<Object> lastPoint; ///< the end of the last committed segment
    float posOffset = 0;   ///< height added to what is placed
    std::vector<MaterialPtr> materials_1, materials_2;
    int materialIndex_1 = 0, materialIndex_2 = 0, sotoon_materialIndex = 0;
    float collider_offset_Y = 0; ///< the colliders' height

    // Kept for an editor; the operations do not read them.
    bool isSotoon = false;
    Template Collider_prefabGO;
    float collider_size_X = 1;

    /// Places and commits.
    void AddPrefab(Object& newPrefabObj, Vec3 center, Object* group, const RayHit& hit, Object* sotoon, Object* box);
    /// Only places.
    void AddPrefab(Object& newPrefabObj, Vec3 center, const RayHit& hit, Object* sotoon, Object* box);

    void Multy_AddCollider(Object* c) { collider_Object = c; }
    void Multy_AddSotoon(Object* s);
    void Multi_EndEditing() { multy_index = 0; }

    void Sotoon_ChangePrefab() { SelectNext(Sotoon_randomPrefab, Count(Sotoon_prefabGO)); }
    /// Each selects the next material and applies it; the "_Do" ones apply the selected one.
    void ChangeMaterial_1();
    void ChangeMaterial_2();
    void Sotoon_ChangeMaterial();
    void ChangeMaterial_1_Do();
    void Sotoon_ChangeMaterial_Do();
    /// Both replace a slot of the first renderer at or below the object: one kind of renderer draws all meshes.
    static void Set_Skinned_Mat(int Mat_Nr, MaterialPtr Mat, Object* obj) { Set_Mesh_Mat(Mat_Nr, std::move(Mat), obj); }
    static void Set_Mesh_Mat(int Mat_Nr, MaterialPtr Mat, Object* obj);

private:
    struct Click {
        Vec3 point; ///< with the height offset
        const RayHit& hit;
        Object* post;
        Object* box;
        bool commits;
    };

    void Place(Object& object, const Click& click);
    void PlaceFirstPoint(Object& object, const Click& click);
    void PlaceLaterPoint(Object& object, const Click& click);
    void PlaceSegment(Object& object, const Click& click);
    void PlacePost(Vec3 position, Object& holder) const;
    /// From `from` back to `previous`; `centreAlong` is where its centre lies on that way, 0..1.
    void StretchCollider(Vec3 from, const Object& previous, Object& holder, float centreAlong) const;
    void GatherLaterPoints() const;
};

} // namespace ruvo
