/*
 * Supplies the building blocks of the missions: objects at places of the world, meshes that are
 * lit as props or glow, and three kinds of checkpoint. Each kind starts from AddCheckpoint, which
 * makes a switched-off object, then adds its look to the child and its trigger to the checkpoint
 * itself. The meshes are kept in statics, so checkpoints of the same kind and size share them.
 */
#include "scenes/missions/MissionParts.h"

#include <map>

#include "art/missions/MissionProps.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/Checkpoint.h"
#include "game/world/MiniMap_Icons.h"
#include "scenes/driving/MiniMapBuilder.h"
#include "scenes/missions/MissionTable.h"

namespace ruvo::scenes {

namespace {

constexpr float kPropDistance = 350; ///< metres

Checkpoint& AddCheckpoint(Object& parent, const art::Place& place, GP_Type type, int id) {
    Object& object = PlaceObject(parent, "Checkpoint", place, false);
    auto& checkpoint = object.Add<Checkpoint>();
    checkpoint.id = id;
    checkpoint.type = type;
    // The look is a child, apart from the trigger, so it can be shown or hidden without touching
    // the collision.
    checkpoint.mesh = object.AddChild("Look");
    checkpoint.minimapIcon = AddMapIcon(object, nullptr, Missions().Kind(type).color, 50);
    return checkpoint;
}

void AddBeacon(const Checkpoint& checkpoint, const MeshSource& mesh) {
    MeshRenderer& light = AddGlow(*checkpoint.mesh, mesh, Missions().Kind(checkpoint.type).color);
    // Has to follow AddGlow, which sets the distance limit for props.
    light.drawDistance = 0;
}

} // namespace

Object& PlaceObject(Object& parent, std::string name, const art::Place& place, bool active) {
    Object& object = parent.AddChild(std::move(name), active);
    object.SetPose(place.position, place.Rotation());
    return object;
}

ObjectList PlaceObjects(Object& parent, const std::string& name, const std::vector<art::Place>& places) {
    ObjectList objects;
    for (const art::Place& place : places) objects.emplace_back(PlaceObject(parent, name, place));
    return objects;
}

MeshRenderer& AddProp(Object& object, const MeshSource& mesh) {
    auto& renderer = object.Add<MeshRenderer>(mesh, art::PropMaterial());
    renderer.drawDistance = kPropDistance;
    return renderer;
}

MeshRenderer& AddGlow(Object& object, const MeshSource& mesh, Color color) {
    auto& renderer = object.Add<MeshRenderer>(mesh, art::GlowMaterial());
    renderer.tint = color;
    renderer.castShadows = renderer.receiveShadows = false;
    renderer.drawDistance = kPropDistance;
    return renderer;
}

Object& AddGate(Object& parent, const art::Place& place, GP_Type type, int id, float halfWidth, float reach) {
    // Tall enough for a car in the air, and deep enough for the fastest one.
    constexpr float kHeight = 30, kDepth = 3;
    // One pair of meshes per width. References into a std::map stay valid when more widths are
    // added, so frame and curtain hold. A half width of 6 gives 14, one metre more on either side.
    static std::map<float, std::pair<MeshSource, MeshSource>> meshesByWidth;
    const float width = 2 * halfWidth + 2;
    const auto& [frame, curtain] =
        meshesByWidth.try_emplace(width, art::GateFrameMesh(width), art::GateGlowMesh(width)).first->second;

    Checkpoint& checkpoint = AddCheckpoint(parent, place, type, id);
    const Color color = Missions().Kind(type).color;
    AddProp(*checkpoint.mesh, frame).tint = color;
    AddGlow(*checkpoint.mesh, curtain, color);
    // The box is centred 10 m up and so spans -5 to 25 m in height; in depth it runs from the
    // gate's plane to 3 m along the place's forward axis.
    checkpoint.Owner()
        .Add<BoxCollider>(Vec3{2 * reach, kHeight, kDepth}, Vec3{0, kHeight / 2 - 5, kDepth / 2})
        .AsTrigger();
    return checkpoint.Owner();
}

Object& AddDestination(Object& parent, const art::Place& place, GP_Type type, int id) {
    constexpr float kRadius = 9;
    static const MeshSource beacon = art::BeaconMesh(kRadius, 90);
    Checkpoint& checkpoint = AddCheckpoint(parent, place, type, id);
    AddBeacon(checkpoint, beacon);
    checkpoint.Owner().Add<SphereCollider>(kRadius).AsTrigger();
    return checkpoint.Owner();
}

Object& AddBay(Object& parent, const art::Place& place) {
    static const MeshSource outline = art::BayGlowMesh({3.8f, 6.5f});
    Checkpoint& checkpoint = AddCheckpoint(parent, place, GP_Type::park, 0);
    AddBeacon(checkpoint, outline);
    // A thin box, from 1.8 - 0.25 = 1.55 to 2.05 m ahead of the place's origin.
    checkpoint.Owner().Add<BoxCollider>(Vec3{1, 2, 0.5f}, Vec3{0, 1, 1.8f}).AsTrigger();
    return checkpoint.Owner();
}

} // namespace ruvo::scenes
