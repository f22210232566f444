/*
 * Gives a car its lamps, strobe, siren and particle emitters, and hands each to the component that
 * runs it. The places come from the `CarLook`, so that must be complete before these functions use
 * its pointers. Lamps and most emitters hang under the sprung part, while the components that
 * drive them sit mostly on the car itself. Dust is different: only a function to make it is
 * registered, in the shared settings.
 */
#include "scenes/cars/CarEffects.h"

#include "art/effects/Particles.h"
#include "art/sound/Sounds.h"
#include "engine/render/Light.h"
#include "game/vehicle/FakeCarParticle.h"
#include "game/vehicle/FlyEffect.h"
#include "game/vehicle/Kovra_CreateAudioSource.h"
#include "game/vehicle/Kovra_Settings.h"
#include "game/vehicle/LightsHandler.h"
#include "game/vehicle/PoliceLight.h"
#include "game/vehicle/SetCarDetails.h"

namespace ruvo::scenes {
namespace {

using LightsType = CarLightsEmmision::LightsType;

// Euler angles.
constexpr Vec3 kAhead{0, 0, 0}, kBehind{0, 180, 0}, kDown{90, 0, 0}, kUpAndBehind{-35, 180, 0};

// The position and the angles, in degrees, are in the parent's axes.
Object& Mount(Object& parent, const char* name, Vec3 position, Vec3 facing) {
    Object& mount = parent.AddChild(name);
    mount.SetLocalPose(position, Quat::FromEuler(facing));
    return mount;
}

CarLightsEmmision& AddLampPair(Object& holder, Kovra_CarControllerV3& car, LightsType type, Vec3 right, Color color,
                               float size) {
    auto& pair = holder.AddChild("Lamps").Add<CarLightsEmmision>();
    pair.lightType = type;
    pair.car = car;
    const auto addFlare = [&](Vec3 position) -> LensFlare& {
        auto& flare =
            Mount(pair.Owner(), "Flare", position, type == LightsType::front ? kAhead : kBehind).Add<LensFlare>();
        flare.color = color;
        flare.size = size;
        flare.directional = true;
        flare.SetEnabled(false);
        return flare;
    };
    pair.lens_right = addFlare(right);
    // The look gives only the right-hand lamp, so the left one mirrors it across the car: x of 0.6
    // becomes -0.6, with the same height and depth.
    pair.lens_left = addFlare({-right.x, right.y, right.z});
    return pair;
}

void AddLights(Kovra_CarControllerV3& car, const CarLook& look) {
    auto& set = car.Owner().Add<LightsHandler>();
    Object& holder = look.sprung->AddChild("Lights");
    set.lights = holder;
    set.front = AddLampPair(holder, car, LightsType::front, look.headLamp, kWhite, 1);
    set.back = AddLampPair(holder, car, LightsType::brake, look.tailLamp, Color::Hex(0xFF1810), 0.9f);
    set.reverse = AddLampPair(holder, car, LightsType::reverse, look.reverseLamp, kWhite, 0.5f);

    // One beam on the centre line stands for both headlamps. A positive pitch points down, so from
    // a height of 1 its middle meets level ground about 9.5 ahead (1 / tan 6°).
    Light& beam = Mount(holder, "Beam", {0, 1, look.headLamp.z}, {6, 0, 0}).Add<Light>(Light::Type::Spot);
    beam.intensity = 4;
    beam.range = 60;
    beam.spotAngle = 75;
    beam.SetEnabled(false);
    set.front->fakeLight = beam;

    LensFlare& strobe = look.policeFlare->Add<LensFlare>();
    strobe.size = 2.4f;
    // The flare hangs from the roof light, which starts hidden, so the strobe appears along with
    // it.
    auto& light = look.policeFlare->Add<PoliceLight>();
    light.flare = strobe;
    // Among the car's sounds, so that it is muted with them; heard a street away.
    light.siren = Kovra_CreateAudioSource::NewAudioSource(car.Owner(), "Siren AudioSource", {6, 150}, 0.25f,
                                                          art::SoundClip(art::Sound::Siren),
                                                          Kovra_CreateAudioSource::Use::LoopOnCue);
}

ParticleSystem& AddEmitter(Object& parent, const char* name, Vec3 position, Vec3 facing,
                           const ParticleSettings& settings) {
    return Mount(parent, name, position, facing).Add<ParticleSystem>(settings);
}

void AddParticles(Kovra_CarControllerV3& car, const CarLook& look) {
    constexpr float kBackfireSeconds = 0.25f;
    // A copy of the exhaust flame, cut down to a single burst of a quarter of a second.
    ParticleSettings backfire = art::ExhaustFlame();
    backfire.loop = false;
    backfire.duration = kBackfireSeconds;

    Object& holder = look.sprung->AddChild("Particles");
    auto& particles = car.Owner().Add<FakeCarParticle>();
    car.particle = particles;
    // One of each per tip, so `nitrogen[i]` and `blow[i]` share an exhaust; a car with two tips
    // gets four emitters.
    for (const Vec3 tip : look.exhausts) {
        particles.nitrogen.emplace_back(AddEmitter(holder, "Nitro", tip, kBehind, art::NitroFlame()));
        particles.blow.emplace_back(AddEmitter(holder, "Backfire", tip, kBehind, backfire));
    }
    for (const Object* rear : {look.wheels[2], look.wheels[3]}) {
        // The height of the hub is dropped and replaced: a rear wheel at (0.8, 0.33, -1.3) smokes
        // from (0.8, 0.4, -1.3). The emitter hangs from the holder, since a child of the wheel
        // would spin with it.
        const Vec3 patch = Flat(rear->LocalPosition()) + kUp * 0.4f;
        particles.drift.emplace_back(AddEmitter(holder, "Smoke", patch, kUpAndBehind, art::TyreSmoke()));
    }
    particles.spark = AddEmitter(holder, "Sparks", {}, kAhead, art::Sparks());

    auto& jets = holder.Add<FlyEffect>();
    jets.kit = look.flyKit;
    // These too take only their place from the wheels, so that they keep pointing down while the
    // wheels turn.
    for (const Object* wheel : look.wheels) {
        jets.particle.emplace_back(
            AddEmitter(holder, "Jet", wheel->LocalPosition() - kUp * 0.2f, kDown, art::Thruster()));
    }
    // Fills the one link that `AddCarLook` leaves open.
    look.details->flyEffect = jets;
}

ParticleSystem& AddDust(Object& wheel) { return AddEmitter(wheel, "Dust", {}, kUpAndBehind, art::Dust()); }

} // namespace

void AddCarEffects(Kovra_CarControllerV3& car, const CarLook& look) {
    AddLights(car, look);
    AddParticles(car, look);
    // Every car stores the same function here, so repeating it changes nothing.
    Kovra_Settings::Instance().addGroundParticles = AddDust;
}

} // namespace ruvo::scenes
