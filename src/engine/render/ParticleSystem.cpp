#include "engine/render/ParticleSystem.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"

namespace ruvo {
namespace {

constexpr float kGravity = 9.81f;
/// A longer move in one frame is a jump, and leaves no trail.
constexpr float kLongestTrail = 5;

/// Runs after the cameras and cars have moved, so that particles are born where their object is drawn.
struct ParticleClock final : System {
    RandomStream seeds;

    void EndFrame() override {
        for (ParticleSystem* system : ParticleSystem::All()) {
            if (system->IsPlaying() || !system->Particles().empty()) system->Simulate(Time::Delta());
        }
    }
};

Vec3 DirectionInCone(RandomStream& random, float halfAngle) {
    const float z = random.Float(std::cos(halfAngle * kDegToRad), 1);
    const float around = random.Float(0, 2 * kPi);
    const float radius = std::sqrt(Max(0.0f, 1 - z * z));
    return {radius * std::cos(around), radius * std::sin(around), z};
}

} // namespace

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    random_ = RandomStream(Service<ParticleClock>().seeds.Next());
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (playing_ || !ActiveAndEnabled()) return;
    playing_ = true;
    played_ = 0;
    // The burst waits for the end of the frame: callers often move the object right after playing it.
    owed_ = static_cast<float>(burst);
    lastPosition_ = Owner().Position();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn({});
}

void ParticleSystem::Spawn(Vec3 shift) {
    if (Count(particles_) >= maxParticles) return;
    const auto draw = [this](Range range) { return random_.Float(range.low, range.high); };
    constexpr Range kAcross{-0.5f, 0.5f};
    Particle particle{.position = Vec3{draw(kAcross), draw(kAcross), draw(kAcross)} * box,
                      .velocity = DirectionInCone(random_, spread) * draw(speed),
                      .lifetime = draw(lifetime),
                      .size = draw(size),
                      .variety = random_.Value()};
    if (worldSpace) {
        particle.position = Owner().Position() + Owner().TransformDirection(particle.position) + shift;
        particle.velocity = Owner().TransformDirection(particle.velocity);
    }
    particles_.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
    const float step = seconds * simulationSpeed;
    if (step <= 0) return;
    const Vec3 pull = kUp * (-kGravity * gravity * step);
    const float kept = 1 / (1 + drag * step);
    for (Particle& particle : particles_) {
        particle.age += step;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * (step * speedFactor);
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!playing_) return;

    // New particles are strewn along the way that the object came.
    Vec3 trail = lastPosition_ - Owner().Position();
    if (played_ == 0 || Length(trail) > kLongestTrail) trail = {};
    lastPosition_ = Owner().Position();
    for (owed_ += rate * step; owed_ >= 1; --owed_) Spawn(trail * random_.Value());
    played_ += step;
    playing_ = loop || played_ < duration;
}

} // namespace ruvo
