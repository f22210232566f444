/*
 * Lays the lane, the spawner of driving cars, the traffic lights and the parked cars. Lane, lights
 * and parked cars are built at once, whereas the spawner is given recipes that build a driving car
 * when it asks for one. Both sorts of car go through AddBody, which ties the car to its health
 * component and to a wreck that waits inactive below it.
 */
#include <algorithm>

#include "art/cars/TrafficCars.h"
#include "art/effects/Particles.h"
#include "art/sound/Sounds.h"
#include "art/world/props/LooseProps.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "game/Layers.h"
#include "game/gameplay/TrafficCar_Crashed.h"
#include "game/gameplay/TrafficCar_Health.h"
#include "game/vehicle/Kovra_AIWaypointsContainer.h"
#include "game/world/LightingHandler.h"
#include "game/world/ParkingCar.h"
#include "game/world/TrafficLight.h"
#include "game/world/Traffic_CarSpawner.h"
#include "game/world/Traffic_Checkpoints.h"
#include "scenes/driving/world/CityLife.h"
#include "scenes/driving/world/TrafficFlow.h"

namespace ruvo::scenes {
namespace {

constexpr float kJunctionClearance = 30; // metres round a junction in which no car is placed
constexpr float kTrafficRange = 320, kParkedRange = 150, kSignalRange = 170;
constexpr int kKinds = 8; // of car; each one in view is a draw call
constexpr float kWreckMass = 900;
constexpr Vec3 kSignalVolume{7.4f, 3, 3};

ParticleSystem& AddEffect(Object& car, const ParticleSettings& settings, Vec3 position) {
    Object& effect = car.AddChild("Effect");
    effect.SetLocalPose(position, Quat::FromEuler(-90, 0, 0));
    return effect.Add<ParticleSystem>(settings);
}

// The wreck is a complete second body with its own mesh, box and mass. It starts inactive, which
// keeps it out of sight and out of the physics while the car is whole.
TrafficCar_Crashed& AddWreck(Object& car, const art::TrafficCar& model, const MaterialPtr& material) {
    Object& wreck = car.AddChild("Wreck", false);
    wreck.Add<MeshRenderer>(model.wreck, material);
    wreck.Add<BoxCollider>(model.size, model.center);
    wreck.Add<Rigidbody>(kWreckMass);
    auto& crashed = wreck.Add<TrafficCar_Crashed>();
    crashed.power = 280 * kWreckMass;
    crashed.mask = LayerBit(Layers::kAssetProbs);
    crashed.particle = AddEffect(wreck, art::Fireball(), model.center);
    // The smoke starts by itself as soon as the wreck is activated; the fireball above is left to
    // TrafficCar_Crashed, which gets the reference.
    AddEffect(wreck, art::WreckSmoke(), model.center).playOnEnable = true;
    crashed.ac = wreck.Add<AudioSource>();
    crashed.ac->clip = art::SoundClip(art::Sound::Explosion);
    crashed.ac->spatial = true;
    crashed.ac->minDistance = 15;
    return crashed;
}

MaterialPtr TrafficMaterial() { return Material::Shared("Traffic", Material::ByVertex); }

/// Drawn until the far mesh has taken over, whose own wheels then cover them.
ObjectList AddAxles(Object& car, int kind) {
    const art::TrafficCar& model = art::TrafficCarOfKind(kind);
    ObjectList axles;
    for (Vec3 centre : model.axleCentres) {
        Object& axle = car.AddChild("Axle");
        axle.SetLocalPosition(centre);
        auto& renderer = axle.Add<MeshRenderer>(model.axle, TrafficMaterial());
        // The margin makes the two overlap: a car 4 m long keeps its axles for 5 m past kFarFrom,
        // so it is not seen without wheels.
        renderer.drawDistance = art::TrafficCar::kFarFrom + model.size.z + 1;
        renderer.castShadows = false;
        axles.emplace_back(axle);
    }
    return axles;
}

/// What driving and parked cars share.
TrafficCar_Health& AddBody(Object& car, int kind, float range) {
    const art::TrafficCar& model = art::TrafficCarOfKind(kind);
    const MaterialPtr material = TrafficMaterial();
    car.tag = Tags::kFakeCar;
    car.SetLayer(Layers::kFakeCar);
    auto& renderer = car.Add<MeshRenderer>(model.mesh, material);
    renderer.lods = model.lods;
    // The shadow comes from the first entry of lods where there is one. A model without lods must
    // skip this, as front() of an empty vector is undefined.
    if (!model.lods.empty()) renderer.shadowMesh = model.lods.front().mesh;
    renderer.drawDistance = range;
    car.Add<BoxCollider>(model.size, model.center);
    auto& health = car.Add<TrafficCar_Health>();
    health.car = AddWreck(car, model, material);
    return health;
}

/// A traffic car's head and tail lamps, which shine at night.
class RunningLamps final : public Component {
public:
    // The lamps hang on a child so that switching them off leaves the car itself active.
    RunningLamps(Object& car, const art::TrafficCar& model) : lamps_(car.AddChild("Lamps", false)) {
        // The second factor mirrors x: a head lamp at x = 0.7 also gives one at x = -0.7. Tail
        // lamps are turned by 180 degrees because their glare is directional and must show from
        // behind.
        for (Vec3 side : {kOne, Vec3{-1, 1, 1}}) {
            AddGlare({model.headLamp * side, 0}, Color::Hex(0xFFF0D0), 1.3f);
            AddGlare({model.tailLamp * side, 180}, Color::Hex(0xFF2010), 0.8f);
        }
    }

    void OnFrame() override { lamps_.SetActive(LightingHandler::ins() && LightingHandler::ins()->isNight); }

private:
    void AddGlare(const art::Place& place, Color color, float size) {
        Object& lamp = lamps_.AddChild("Lamp");
        lamp.SetLocalPose(place.position, place.Rotation());
        auto& glare = lamp.Add<LensFlare>();
        glare.color = color;
        glare.size = size;
        glare.directional = true;
    }

    Object& lamps_;
};

void BuildTrafficCar(Object& car, int kind) {
    // The weight and the slowing down of a car that has been hit and stands loose with its brakes on.
    constexpr float kMass = 1300, kDrag = 0.6f, kAngularDrag = 2;
    auto& body = car.Add<Rigidbody>(kMass);
    // A kinematic body is moved by code and ignores forces, so mass and drag take effect only
    // after this is switched off.
    body.isKinematic = true;
    body.drag = kDrag;
    body.angularDrag = kAngularDrag;
    TrafficCar_Health& health = AddBody(car, kind, kTrafficRange);
    car.Add<RunningLamps>(car, art::TrafficCarOfKind(kind));
    auto& driver = car.Add<FakeCar>();
    health.fake = driver;
    health.isParkingCar = false;
    driver.wheels = AddAxles(car, kind);
    driver.minSpeed = 7;
    // Top speeds are 11, 12 or 13: kind 5 gives 11 + 5 % 3 = 13. TrafficFlow's kOutrunSpeed counts
    // on 13 as the highest.
    driver.maxSpeed = 11 + static_cast<float>(kind % 3);
    driver.speedDuration = 4;
    driver.rotationSpeed = 5;
    driver.distanceToPoint = 3.5f;
    driver.slowDistance = 7;
    driver.goalTimer = 0.06f;
    driver.mask = Layers::kGroundMask;
    driver.tocuhMask = Layers::kCarsMask;
    driver.part = AddEffect(car, art::WreckSmoke(), Vec3{0, 1, 1.4f});
}

void BuildLane(Object& root, const art::CityLayout& layout) {
    Object& lane = root.AddChild("Lane");
    lane.SetLayer(Layers::kLanePoints);
    lane.Add<Kovra_AIWaypointsContainer>();
    auto& points = lane.Add<Traffic_Checkpoints>();
    for (const art::Place& place : layout.lane) {
        Object& point = AddAt(lane, "Lane point", place);
        points.cps.emplace_back(point);
        const auto near = [&place](Vec3 junction) {
            // Compares squares to spare the root: 25 m away gives 625 < 900, which is near, while
            // exactly 30 m is not.
            return LengthSquared(junction - place.position) < kJunctionClearance * kJunctionClearance;
        };
        // The trigger is what a search of the lane points' layer can hit. A point near a junction
        // goes without, yet stays in cps, so it is still part of the route but no car is placed
        // there.
        if (std::none_of(layout.junctions.begin(), layout.junctions.end(), near))
            point.Add<SphereCollider>(0.1f).AsTrigger();
    }
}

void BuildSpawner(Object& root) {
    auto& spawner = root.AddChild("Traffic").Add<Traffic_CarSpawner>();
    spawner.Owner().Add<TrafficFlow>(spawner);
    spawner.isStart = true;
    spawner.pointsLayer = LayerBit(Layers::kLanePoints);
    // Far enough that cars appear unnoticed, all round, so that the streets are full whichever way the player turns: a
    // pass fills the outer third of the circle, and 40 to 60 cars drive at once. The pool is larger because it also
    // caps the search, which must reach the rim.
    spawner.radius = 200;
    spawner.viewAngle = 360;
    spawner.min = 128;
    spawner.max = 132;
    for (int kind = 0; kind < kKinds; ++kind) {
        // The recipe runs after the loop has ended, so it must hold its own copy of kind.
        spawner.carsPrefab.push_back({"Traffic car", [kind](Object& car) { BuildTrafficCar(car, kind); }});
    }
}

void BuildSignals(Object& root, const art::CityRegion& city) {
    constexpr Color kLampColors[] = {Color::Hex(0xFF3020), Color::Hex(0xFFB818), Color::Hex(0x30FF70)};
    const MeshSource lens = art::SignalLampMesh();
    for (int i = 0; i < Count(city.layout.lights); ++i) {
        // Lights and signalPosts go by the same index, so signalPosts needs an entry for each
        // light.
        const art::LightSite& site = city.layout.lights[i];
        Object& signal = AddAt(root, "Traffic light", site.stop);
        signal.Add<BoxCollider>(kSignalVolume, kUp * (kSignalVolume.y / 2)).AsTrigger();
        auto& light = signal.Add<TrafficLight>();
        light.startTime = art::kLightPhaseSeconds;
        light.startDelay = site.delay;
        for (Vec3 head : art::kSignalHeads) {
            // With a gap of 0.3 the lamps stand at 0.3, 0 and -0.3: red, amber and green from the
            // top. Only the green one is below 0 and starts lit.
            for (float above = art::kSignalLampGap; Color color : kLampColors) {
                Object& lamp = AddAt(signal, "Lamp", city.signalPosts[i].Moved(head + kUp * above));
                auto& renderer = lamp.Add<MeshRenderer>(lens, art::WorldMaterial(art::Surface::Bright));
                renderer.tint = color;
                renderer.drawDistance = kSignalRange;
                renderer.castShadows = false;
                auto& glare = lamp.Add<LensFlare>();
                glare.color = color;
                glare.size = 1.1f;
                glare.directional = true;
                lamp.SetActive(above < 0);
                // TrafficLight gets the lamps head by head, red, amber, green, so a colour recurs
                // at every third index.
                light.lights.emplace_back(lamp);
                above -= art::kSignalLampGap;
            }
        }
    }
}

void BuildParkedCars(Object& root, const art::CityRegion& city) {
    Object& group = root.AddChild("Parked cars");
    auto& parking = group.Add<ParkingCar>();
    RandomStream dice;
    for (const art::Place& bay : city.parkedCars) {
        Object& car = AddAt(group, "Parked car", bay);
        const int kind = dice.Index(kKinds);
        // A parked car gets no FakeCar, no running lamps and no kinematic body, and its health
        // component keeps its defaults for them.
        AddBody(car, kind, kParkedRange);
        AddAxles(car, kind);
        parking.cars.emplace_back(car);
    }
}

} // namespace

void BuildTraffic(Object& root, const art::CityRegion& city) {
    BuildLane(root, city.layout);
    BuildSpawner(root);
    BuildSignals(root, city);
    BuildParkedCars(root, city);
}

} // namespace ruvo::scenes
