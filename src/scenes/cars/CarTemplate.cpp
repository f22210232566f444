#include "scenes/cars/CarTemplate.h"

#include "art/sound/Sounds.h"
#include "engine/core/Format.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/playerdata/CarClasses.h"
#include "game/vehicle/CaliperRotation.h"
#include "game/vehicle/CreateWheelColliders.h"
#include "game/vehicle/Fly_Controller.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_Settings.h"
#include "scenes/cars/CarEffects.h"

namespace ruvo::scenes {
namespace {

// Every model drives on the same chassis, so that its stats alone decide how it feels.
constexpr float kMass = 1500;
constexpr Vec3 kInertiaBox{2.0f, 1.8f, 4.4f};
/// The tyres grip with more than twice their load: a centre of mass at a true height would roll the car.
constexpr Vec3 kCenterOfMass{0, 0.18f, 0};
constexpr float kClearance = 0.3f;    // metres under the collider, for kerbs and ramps
constexpr float kBodyFriction = 0.2f; // it glances off walls
constexpr float kSteeringLock = 32;   // degrees; with such grip any more is twitchy in town
constexpr int kFirstTurboClass = 2;

// The tyres of a computer-driven car, by class; the player's take their values from the ground and the preset. The
// league's strength tables give the opponents of the upper leagues far more power than their cars' stats, and those
// drivers hardly lift for a bend: how their tyres bite and hold is what keeps a league race close. A patrolling police
// car of class C needs a firm bite to stop at a red light, and no police car patrols while a race runs, so the cars
// built for a race get tyres of their own: with these a tuned car of the class is among the first two of most races,
// and its rivals still take the lead from it now and then. In the free ride the tyres cost a powerful car its first
// seconds off the line, not its top speed. A player enters classes C, B and A in the first car of the class, tuned part
// of the way, against rivals drawn from the whole class, so the race cars of those classes also take their bends more
// gently; the stronger rivals of the later leagues of a class still take the lead from a tuned car now and then.
// A race car of class D, A or S that held a bend far harder than the player's car on asphalt ran away on the tracks of
// tight bends, so theirs hold a bend more nearly as the player's does; the car of class A pulls away a little more
// briskly for it, or the tuned cars of its later league would never be passed. A car of class C loses its bends
// already and wins its races on the straights of the fast tracks, so it bites a little less off the line instead.
constexpr std::array<float, kCarClasses.size()> kAITraction{2.5f, 0.8f, 0.56f, 0.58f, 0.61f};
constexpr std::array<float, kCarClasses.size()> kRaceTraction{1, 0.59f, 0.51f, 0.59f, 0.61f};
constexpr std::array<float, kCarClasses.size()> kAICornering{2.5f, 1, 2, 2, 2};
constexpr std::array<float, kCarClasses.size()> kRaceCornering{1.5f, 0.75f, 1.85f, 1.75f, 1.85f};
/// A tyre pushes almost level with the centre of mass, or it would tip the car.
constexpr float kAIPushHeight = 0.14f;

/// The hull, made widest at its very bottom: a wall then pushes near the centre of mass and does not tip the car.
std::vector<Vec3> Skirted(const std::vector<Vec3>& corners) {
    constexpr float kWaist = 1, kFlare = 1.03f; // metres; a factor
    std::vector<Vec3> hull;
    for (const Vec3 corner : corners) {
        if (corner.y > kClearance) hull.push_back(corner);
        if (corner.y < kWaist) hull.push_back(Flat(corner) * kFlare + kUp * kClearance);
    }
    return hull;
}

void AddBody(Object& object, const CarLook& look, Kovra_CarControllerV3& car) {
    car.rigid->inertiaBox = kInertiaBox;
    car.rigid->SetCenterOfMass(kCenterOfMass);
    car.COM = object.AddChild("COM");
    car.COM->SetLocalPosition(kCenterOfMass);
    car.chassis = look.sprung;
    car.deformableMeshFilters.assign(look.dentable.begin(), look.dentable.end());

    object.Add<ConvexCollider>(Skirted(look.hull)).material.friction = kBodyFriction;
}

void AddWheels(const CarLook& look, Kovra_CarControllerV3& car) {
    car.FrontLeftWheelTransform = look.wheels[0];
    car.FrontRightWheelTransform = look.wheels[1];
    car.RearLeftWheelTransform = look.wheels[2];
    car.RearRightWheelTransform = look.wheels[3];
    car.steerAngle = kSteeringLock;
    CreateWheelColliders(car, look.wheelRadius);

    const auto wheels = car.MainWheels();
    const int carClass = CarClassOf(car.id);
    const float traction = (GP::OnRaceMode() ? kRaceTraction : kAITraction)[carClass];
    const float cornering = (GP::OnRaceMode() ? kRaceCornering : kAICornering)[carClass];
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& tyre = *wheels[i]->wheelCollider;
        tyre.forwardFriction.stiffness = traction;
        tyre.sidewaysFriction.stiffness = cornering;
        tyre.forceAppPoint = kAIPushHeight;
        auto& caliper = look.calipers[i]->Add<CaliperRotation>();
        caliper.wheelCollider = wheels[i];
        caliper.offset = 0;
    }
}

void StockSharedSounds() {
    using art::Sound;
    Kovra_Settings& settings = Kovra_Settings::Instance();
    if (settings.windClip) return;
    settings.crashClips = art::SoundVariants(Sound::Crash);
    settings.blowoutClip = art::SoundVariants(Sound::BlowOff);
    settings.exhaustFlameClips = art::SoundVariants(Sound::ExhaustFlame);
    settings.reversingClip = art::SoundClip(Sound::Reverse);
    settings.windClip = art::SoundClip(Sound::Wind);
    settings.brakeClip = art::SoundClip(Sound::Brake);
    settings.NOSClip = art::SoundClip(Sound::Nitro);
    settings.turboClip = art::SoundClip(Sound::Turbo);
    settings.skidClip = art::SoundClip(Sound::Skid);
    settings.looseSkidClip = art::SoundClip(Sound::SkidGravel);
}

void AddEngine(Kovra_CarControllerV3& car) {
    const int carClass = CarClassOf(car.id);
    const art::EngineClips clips = art::EngineSound(carClass);
    car.engineStartClip = clips.start;
    car.engineClipOn = clips.onLoad;
    car.engineClipOff = clips.offLoad;
    car.engineClipIdle = clips.idle;
    car.useTurbo = carClass >= kFirstTurboClass;
    StockSharedSounds();
}

void AddFlight(Object& object) {
    auto& flight = object.Add<Fly_Controller>();
    flight.SetEnabled(false);
    flight.upLerpSpeed = 1000;
    flight.rotationRate = 200;
}

/// Vans and off-roaders would hide the road from the rig's own place.
void AddFraming(Object& object, const CarLook& look) {
    constexpr float kTall = 1.65f;
    auto& framing = object.Add<Kovra_CameraConfig>();
    framing.automatic = false;
    framing.can = look.size.y > kTall;
    framing.distance = look.size.z / 2 + 4.4f;
    framing.height = look.size.y + 0.9f;
}

void BuildCar(Object& object, int id) {
    const CarLook look = AddCarLook(object, id);
    Rigidbody& body = object.Add<Rigidbody>(kMass);
    auto& car = object.Add<Kovra_CarControllerV3>();
    car.id = id;
    car.rigid = body;
    AddBody(object, look, car);
    AddWheels(look, car);
    AddEngine(car);
    AddCarEffects(car, look);
    AddFlight(object);
    AddFraming(object, look);
    object.tag = Tags::kOpponent;
    object.SetLayer(Layers::kOpponent);
}

} // namespace

Template CarTemplate(int id) {
    return {Format("Car {}", id), [id](Object& object) { BuildCar(object, id); }};
}

} // namespace ruvo::scenes
