/*
 * Makes the pieces that a car is drawn from, and stocks a car with all the parts to choose from.
 * Everything drawn goes through `AddPart`; cabin pieces add the trim material and stay out of
 * mirrors. `StockCarParts` appends to the lists in `SetCarDetails` in the order of the meshes, so
 * a part's place in its list is its number. It should run once per car, since a second run would
 * append everything again.
 */
#include "scenes/cars/CarParts.h"

#include "art/cars/Cockpit.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/vehicle/SpoilerColor.h"
#include "scenes/cars/CarLook.h"

namespace ruvo::scenes {
namespace {

using namespace art::cars;

// Each wheel goes through the same designs in the same order, so one index picks the matching rim
// or caliper at all four. They all start hidden.
void AddWheelParts(SetCarDetails& details, const PartMounts& mounts) {
    const CommonMeshes& meshes = MeshesOfAllModels();
    const CarMaterials materials = CarMaterials::Player();
    for (int wheel = 0; wheel < 4; ++wheel) {
        const auto addRims = [&](ObjectList& list, const std::vector<Graded>& designs) {
            for (const Graded& rim : designs)
                list.emplace_back(AddPart(*mounts.rims[wheel], "Rim", rim, materials.ring, false).Owner());
        };
        addRims(*details.Rings()[wheel], meshes.rims);
        addRims(*details.FakeRings()[wheel], meshes.simpleRims);
        for (const Graded& mesh : meshes.calipers) {
            // The list gets this hidden holder, while the mesh below it stays switched on, so
            // showing the holder is enough.
            Object& caliper = mounts.calipers[wheel]->AddChild("Caliper", false);
            AddPart(caliper, "Mesh", mesh, materials.brake);
            details.Brakes()[wheel]->emplace_back(caliper);
        }
    }
}

void AddSpoilers(SetCarDetails& details, const ModelMeshes& model, Object& holder) {
    const MaterialPtr paint = CarMaterials::Player().spoiler;
    for (const auto& [painted, black] : model.spoilers) {
        Object& spoiler = holder.AddChild("Spoiler", false);
        SpoilerColor& color = spoiler.Add<SpoilerColor>();
        color.mesh.emplace_back(AddPart(spoiler, "Painted", painted, paint))->castShadows = true;
        // The tint is set on this one renderer, so the piece turns black while sharing its paint
        // with the coloured one.
        color.noneMesh.emplace_back(AddPart(spoiler, "Black", black, paint))->tint = kBlack;
        details.spoilers.emplace_back(spoiler);
    }
}

void AddInteriors(SetCarDetails& details, const ModelMeshes& model, Object& holder) {
    for (int id = 0; id < Count(model.interiors); ++id) {
        Object& interior = holder.AddChild("Interior", id == 0);
        AddCabinPart(interior, "Seats", model.interiors[id].seats);
        AddCabinPart(interior, "Dashboard", model.interiors[id].dashboard);
        AddCabinPart(interior, "Roll Cage", model.interiors[id].cage);
        // Marks where the steering wheel belongs in this interior, as the place depends on `id`.
        interior.AddChild("Steering Anchor")
            .SetLocalPose(SteeringWheelPlace(model.layout, id), Quat::FromEuler(kSteeringWheelTilt, 0, 0));
        details.interiors.emplace_back(interior);
    }
}

void AddSteeringWheels(SetCarDetails& details, const ModelMeshes& model, Object& column) {
    column.SetLocalPose(model.layout.steeringWheel, Quat::FromEuler(kSteeringWheelTilt, 0, 0));
    // Ten to two, where the hands show from the driver's seat.
    const Vec3 across = kRight * (kSteeringWheelRadius * 0.87f), up = kUp * (kSteeringWheelRadius * 0.5f);
    // 0.87 and 0.5 are the cosine and sine of 30 degrees, so each grip lies on the rim, 30 degrees
    // above the level.
    column.AddChild("Right Grip").SetLocalPosition(across + up);
    column.AddChild("Left Grip").SetLocalPosition(up - across);
    for (const Graded& mesh : MeshesOfAllModels().steeringWheels) {
        // The argument is worked out before the wheel is added, so the list is empty only for the
        // first one, which is thus the only one shown.
        details.steerings.emplace_back(AddCabinPart(column, "Steering Wheel", mesh, details.steerings.empty()));
    }
}

} // namespace

MaterialPtr CarTrimMaterial() { return Material::Shared("Car trim", Material::ByVertex); }

// Shadows are off when it returns; a caller that wants one turns it on through the result.
MeshRenderer& AddPart(Object& parent, std::string name, const Graded& mesh, const MaterialPtr& material, bool shown) {
    MeshRenderer& part = parent.AddChild(std::move(name), shown).Add<MeshRenderer>(mesh.mesh, material);
    part.lods = mesh.lods;
    part.drawDistance = mesh.drawDistance;
    part.castShadows = part.receiveShadows = false;
    return part;
}

Object& AddCabinPart(Object& parent, std::string name, const Graded& mesh, bool shown) {
    MeshRenderer& part = AddPart(parent, std::move(name), mesh, CarTrimMaterial(), shown);
    part.mirrored = false;
    return part.Owner();
}

// All four rim and caliper mounts must be set, as they are used without a check. Those parts
// follow the wheels, while the rest get a holder for each kind under the sprung part.
void StockCarParts(SetCarDetails& details, const ModelMeshes& model, const PartMounts& mounts) {
    AddWheelParts(details, mounts);
    AddSpoilers(details, model, mounts.sprung->AddChild("Spoilers"));
    AddInteriors(details, model, mounts.sprung->AddChild("Interiors"));
    AddSteeringWheels(details, model, mounts.sprung->AddChild("Steering Wheels"));
}

} // namespace ruvo::scenes
