/*
 * Furnishes the city at the places its plan lists, with BuildCityProps as the way in and one
 * helper per kind of prop. The helpers hang objects below the root and pass references to the game
 * components that hold them from then on: pick-ups go to one GameplayResource, posters to their
 * billboard's handler, doors to the Garage. Pick-ups and doors move through animator callbacks
 * that refer to the objects they pose.
 */
#include "art/world/draw/SignAtlas.h"
#include "art/world/props/LooseProps.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "game/Layers.h"
#include "game/world/AssetProbsPosition.h"
#include "game/world/BillboardHandler.h"
#include "game/world/GameplayResource.h"
#include "game/world/Garage.h"
#include "scenes/driving/world/CityLife.h"

namespace ruvo::scenes {
namespace {

constexpr float kPickUpRadius = 1.8f, kPickUpRange = 200;
// Views that see farther than the player's own, as a finer level of detail does, still see them turn.
constexpr float kStillBeyond = 2 * kPickUpRange;
constexpr float kClutterMass = 18, kClutterRange = 110;
constexpr int kFacesEach = 3;
constexpr float kDoorSeconds = 0.9f, kDoorThickness = 0.3f;

// Runs for coins and then for gems on the same GameplayResource, so its list holds the coins
// first. The trigger and the item sit on the outer object; the mesh below it bobs and turns, which
// leaves the trigger in place.
void AddPickUps(GameplayResource& pickUps, const std::vector<Vec3>& spots, GameplayResourceType type,
                const MeshSource& mesh) {
    for (Vec3 spot : spots) {
        Object& object = AddAt(pickUps.Owner(), type == GameplayResourceType::coin ? "Coin" : "Gem", {spot});
        object.Add<SphereCollider>(kPickUpRadius).AsTrigger();
        auto& item = object.Add<GameplayResource_Item>();
        item.type = type;
        pickUps.items.emplace_back(item);

        Object& look = object.AddChild("Look");
        look.Add<MeshRenderer>(mesh, Material::Shared("Pick-ups", Material::ByVertex)).drawDistance = kPickUpRange;
        auto& spin = look.Add<Animator>();
        spin.AddLoop("spin", 2.4f, [&look, &object](float t) {
            // One too far to be drawn keeps still: it takes up the turn of the moment when it comes near.
            const Camera* camera = Camera::Main();
            if (camera && Distance(camera->Owner().Position(), object.Position()) > kStillBeyond) return;
            // The pose follows from t alone, so skipped steps add up to no error: at t = 0.25 it
            // is 0.15 up and a quarter turned.
            look.SetLocalPose(kUp * (0.15f * std::sin(2 * kPi * t)), Quat::FromEuler(0, 360 * t, 0));
        });
        spin.defaultState = "spin";
    }
}

void BuildClutter(Object& root, const art::CityRegion& city) {
    const std::vector<art::Clutter> kinds = art::ClutterKinds();
    Object& group = root.AddChild("Clutter");
    group.SetLayer(Layers::kAssetProbs);
    for (const art::Place& place : city.clutter) {
        const art::District district = city.map.DistrictAt(place.position);
        const bool harbour = district == art::District::Quay || district == art::District::Warehouses;
        // The bool serves as an index: 2 in the harbour districts, 1 in Stunts, 0 elsewhere.
        // ClutterKinds must return at least three kinds in that order.
        const art::Clutter& kind = kinds[harbour ? 2 : district == art::District::Stunts];
        Object& prop = AddAt(group, "Prop", place);
        prop.Add<MeshRenderer>(kind.mesh, art::WorldMaterial(art::Surface::Plain)).drawDistance = kClutterRange;
        prop.Add<ConvexCollider>(ConvexCollider::CylinderPoints(kind.radius, kind.height));
        prop.Add<Rigidbody>(kClutterMass);
        prop.Add<AssetProbsPosition>();
    }
}

void BuildBillboards(Object& root, const art::CityRegion& city) {
    std::vector<MeshSource> posters;
    for (int poster = 0; poster < art::kPosterCount; ++poster) posters.push_back(art::PosterMesh(poster));
    // The starting poster moves on by one per billboard. With 5 posters, the billboard with first
    // = 4 gets 4, 0 and 1, and just its first face starts active.
    for (int first = 0; const art::Place& place : city.billboards) {
        Object& billboard = AddAt(root, "Billboard", place);
        auto& handler = billboard.Add<BillboardHandler>();
        for (int i = 0; i < kFacesEach; ++i) {
            Object& face = billboard.AddChild("Face", i == 0);
            auto& renderer = face.Add<MeshRenderer>(posters[(first + i) % posters.size()], art::WorldMaterials());
            renderer.castShadows = false;
            handler.bills.emplace_back(face);
        }
        ++first;
    }
}

/// It slides into the wing beside it. It is solid only when shut: a fast car reaches it before it has opened.
Animator& AddDoor(Object& garage, float side) {
    Object& door = garage.AddChild("Door");
    door.Add<MeshRenderer>(art::WorkshopDoorMesh(), art::WorldMaterial(art::Surface::Plain));
    const Vec3 size{art::kWorkshopDoor.x / 2, art::kWorkshopDoor.y, kDoorThickness};
    auto& solid = door.Add<BoxCollider>(size, kUp * (size.y / 2));
    door.SetLayer(Layers::kNavWalls);
    const auto slide = [&door, &solid, side](float open) {
        solid.SetEnabled(open == 0);
        // A leaf is half the doorway wide. Shut, its centre is 0.25 of the width from the middle,
        // so the two leaves meet; open, it is at 0.73, which leaves 0.02 of the width showing.
        door.SetLocalPosition({side * art::kWorkshopDoor.x * (0.25f + 0.48f * EaseInOut(open)), 0, 0.5f});
    };
    slide(0);
    auto& animator = door.Add<Animator>();
    animator.scaledTime = true;
    animator.AddState("1", kDoorSeconds, slide);
    // Closing is the opening run backwards; at t = 1 it reaches slide(0), which makes the leaf
    // solid again.
    animator.AddState("2", kDoorSeconds, [slide](float t) { slide(1 - t); });
    animator.defaultState = "2";
    return animator;
}

void BuildGarage(Object& root, const art::Place& door) {
    Object& garage = AddAt(root, "Garage", door);
    // Reaches from z = -30 to 26, so it covers both sides of the doors at z = 0.5.
    garage.Add<BoxCollider>(Vec3{22, 5, 56}, Vec3{0, 2.5f, -2}).AsTrigger();
    garage.Add<Garage>().doorsAnim = {AddDoor(garage, -1), AddDoor(garage, 1)};
    Object& entrance = garage.AddChild("Garage entrance");
    // Spans z = 8 to 24, wholly to one side of the doors, so a car on the other side does not
    // touch it.
    entrance.Add<BoxCollider>(Vec3{art::kWorkshopDoor.x - 2, 4, 16}, Vec3{0, 2, 16}).AsTrigger();
    entrance.Add<Garage_BackToMainMenu>();
}

} // namespace

void BuildCityProps(Object& root, const art::CityRegion& city) {
    auto& pickUps = root.AddChild("Pick-ups").Add<GameplayResource>();
    AddPickUps(pickUps, city.coins, GameplayResourceType::coin, art::CoinMesh());
    AddPickUps(pickUps, city.gems, GameplayResourceType::gem, art::GemMesh());
    BuildClutter(root, city);
    BuildBillboards(root, city);
    BuildGarage(root, city.layout.garageDoor);
}

} // namespace ruvo::scenes
