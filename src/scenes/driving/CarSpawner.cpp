/*
 * Prepares the `SpawnCar` from which the driving scene makes its cars. The spawner receives one
 * template for each model, the spawn points, separate materials for the opponents and the
 * functions that look up textures and playability. Nothing is built from a template here:
 * `RacerTemplate` wraps the garage's car template and adds the driving parts when the template is
 * run.
 */
#include "scenes/driving/CarSpawner.h"

#include "art/cars/CarCatalog.h"
#include "engine/render/GroundMarks.h"
#include "game/Layers.h"
#include "game/gameplay/RacerData.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/PD_Cars.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/world/CarsCanvas.h"
#include "game/world/MiniMap_Icons.h"
#include "scenes/cars/CarLook.h"
#include "scenes/cars/CarTemplate.h"
#include "scenes/cars/PlayableCars.h"
#include "scenes/driving/MiniMapBuilder.h"
#include "scenes/missions/MissionParts.h"
#include "scenes/online/CarLabel.h"

namespace ruvo::scenes {

namespace {

static_assert(art::kCarModelCount == kCarCount, "every car of a save needs its model");

constexpr int kOpponentSlots = 4;

/// What a car has in the driving scene beyond what it has in the garage.
void AddRacerParts(Object& car) {
    // `RacerData` holds references to the parts added here, so that the game finds shadow, map
    // icon and label without searching the car.
    auto& racer = car.Add<RacerData>();
    racer.groundLayer = Layers::kGroundMask;
    racer.shadowProjector = car.AddChild("ShadowProjector");
    racer.shadowProjector->Add<BlobShadow>().groundLayers = Layers::kGroundMask;
    racer.minimapScripts = AddCarMapIcon(car);
    racer.miniMapIcon = racer.minimapScripts->Owner();
    racer.canvas = AddCarLabel(car);
    AddMeetingZone(car);
}

Template RacerTemplate(int model) {
    // `model` is captured by value because the template runs long after the loop that made it. The
    // plain car is built first, and the driving parts are then added to it.
    const auto build = [model](Object& car) {
        CarTemplate(model).build(car);
        AddRacerParts(car);
    };
    return {"Car", build};
}

} // namespace

SpawnCar& BuildCarSpawner(Object& parent, Kovra_Camera& camera) {
    const std::vector<art::Place>& spawns = art::World().city.spawns;
    // The list of spawns must not be empty, since the spawner itself stands on the first one.
    auto& spawner = PlaceObject(parent, "Spawner", spawns.front()).Add<SpawnCar>();
    spawner.cam = camera;
    spawner.points = PlaceObjects(parent, "SpawnPoint", spawns);
    // The position in `cars` equals the model number, so the order of this loop matters.
    for (int model = 0; model < art::kCarModelCount; ++model) spawner.cars.push_back(RacerTemplate(model));
    for (int slot = 0; slot < kOpponentSlots; ++slot) {
        // A new set for each slot, so that painting one opponent leaves the others and the player
        // as they are.
        const CarMaterials own = CarMaterials::Fresh();
        spawner.slots.push_back({own.body, own.ring, own.brake, own.spoiler, own.windows});
    }
    spawner.canPlay = IsPlayable;
    spawner.AO = art::CarOcclusionTexture;
    spawner.patterns = art::CarPatternTexture;
    spawner.decals = art::CarDecalTexture;
    return spawner;
}

} // namespace ruvo::scenes
