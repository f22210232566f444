/*
 * Assembles the garage as one tree of objects: a ground collider, an empty stand, light, the
 * hall's scenery bay by bay, and a mechanic made of jointed limbs. Furniture, sign and the
 * mechanic's spots are placed in the coordinates of a bay and turned with it, through InBay and
 * BayRotation. Only the stand is returned, and the rest of the room hangs beside it under the same
 * parent.
 */
#include "scenes/menu/Showroom.h"

#include "art/garage/Hall.h"
#include "art/garage/Mechanic.h"
#include "art/sky/Sky.h"
#include "engine/core/ClipAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/menu/CharacterControll.h"

namespace ruvo::scenes {
namespace {

using namespace art::garage;

// The environment is shared and not a child of the showroom, so these settings reach beyond this
// tree; the lamp alone belongs to it.
void AddLighting(Object& showroom) {
    Environment& environment = Environment::Get();
    environment.reflection = art::StudioReflection();
    environment.ambient = Color::Hex(0xA4AEC4);
    environment.shadowReach = 14;

    Object& lamp = showroom.AddChild("Key Light");
    lamp.SetLocalEuler({62, 195, 0});
    Light& light = lamp.Add<Light>();
    light.color = Color::Hex(0xFFF6EA);
    light.intensity = 1.25f;
}

void AddHall(Object& showroom) {
    // Scenery neither casts nor takes shadows unless the caller changes the returned renderer, as
    // the floor does.
    const auto scenery = [&showroom](const char* name, std::function<Mesh()> make,
                                     MaterialPtr material) -> MeshRenderer& {
        MeshRenderer& renderer =
            showroom.AddChild(name).Add<MeshRenderer>(MeshSource::Lazy(std::move(make)), std::move(material));
        renderer.castShadows = renderer.receiveShadows = false;
        return renderer;
    };
    const MaterialPtr polished = Material::ByVertex();
    polished->SetFloat("_Glossiness", 0.85f);
    polished->SetKeyword("_MIRROR", true);
    scenery("Floor", Floor, polished).receiveShadows = true;
    scenery("Walls", Shell, Material::Make(Shading::Unlit));

    const MaterialPtr furniture = Material::ByVertex();
    for (int bay = 0; bay < kBayCount; ++bay) {
        // The mesh is made lazily, when this loop may have moved on, so the lambda copies its bay
        // number.
        scenery(
            "Bay", [bay] { return Furnishings(bay); }, furniture)
            .Owner()
            .SetLocalPose(InBay(bay, {}), BayRotation(bay));
    }

    WorldText& sign = showroom.AddChild("Sign").Add<WorldText>();
    sign.Owner().SetLocalPose(InBay(kSignBay, {0, kSignHeight, 0.14f}),
                              BayRotation(kSignBay) * Quat::Facing(-kForward));
    sign.text = "R U V O";
    sign.color = kNeon;
    sign.height = 1.2f;
}

// Half a turn from the bay's own rotation, so whoever takes the pose of a spot faces against the
// bay's forward axis.
Object& Spot(Object& showroom, const char* name, int bay, Vec3 place) {
    Object& spot = showroom.AddChild(name);
    spot.SetLocalPose(InBay(bay, place), BayRotation(bay) * Quat::Facing(-kForward));
    return spot;
}

void AddMechanic(Object& showroom, Object& stand) {
    Object& figure = showroom.AddChild("Mechanic");
    ClipAnimation& animation = figure.Add<ClipAnimation>();
    const MaterialPtr cloth = Material::ByVertex();
    for (const Limb& limb : MechanicLimbs()) {
        // A parent has to come before its children in MechanicLimbs, since limb.parent is an index
        // into the joints made so far; a negative one hangs the limb on the figure itself.
        Object& joint = (limb.parent < 0 ? figure : *animation.joints[limb.parent]).AddChild(limb.name);
        joint.SetLocalPosition(limb.joint);
        joint.Add<MeshRenderer>(limb.mesh, cloth);
        animation.joints.emplace_back(joint);
    }
    animation.AddClip("idle", IdlePose);
    animation.AddClip("walk", WalkPose);
    animation.AddClip("Working", WorkPose);

    // The spots lie behind the car, so that no walk between two of them crosses the stand.
    CharacterControll& mechanic = figure.Add<CharacterControll>();
    mechanic.anim = animation;
    mechanic.paths = {Spot(showroom, "Bench", 1, {1.1f, 0, 1.15f}), Spot(showroom, "Tool Chest", 1, {-1.4f, 0, 1.15f}),
                      Spot(showroom, "Trophies", 0, {-1.6f, 0, 1.15f}), Spot(showroom, "Wheel Rack", 7, {-1, 0, 1.0f})};
    mechanic.leaguePos = Spot(showroom, "League Spot", 0, {-2.4f, 0, kWallDistance - 3.2f});
    mechanic.leagueRot = stand;
    mechanic.positionSpeed = kWalkingSpeed;
    mechanic.rotationSpeed = 5;
    mechanic.work_min = 5;
    mechanic.work_max = 12;
    figure.SetPose(mechanic.paths[0]->Position(), mechanic.paths[0]->Rotation());
}

} // namespace

Object& BuildShowroom() {
    Object& showroom = Object::Make("Showroom");
    Object& ground = showroom.AddChild("Ground");
    ground.SetLayer(Layers::kGround);
    // One metre thick and centred half a metre down, so its top lies at y = 0.
    ground.Add<BoxCollider>(Vec3{2 * kWallDistance, 1, 2 * kWallDistance}, Vec3{0, -0.5f, 0});
    Object& stand = showroom.AddChild("Stand");
    AddLighting(showroom);
    AddHall(showroom);
    AddMechanic(showroom, stand);
    return stand;
}

} // namespace ruvo::scenes
