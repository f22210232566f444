#pragma once

#include "engine/core/Random.h"
#include "engine/render/Listed.h"

namespace ruvo {

/// The pictures that particles, flares and marks on the road are drawn with.
enum class Speck { Glow, Smoke, Streak, Flare, Tread, Blob, Beam };

/// How a particle system emits, and how its particles move and look.
struct ParticleSettings {
    /// Each particle draws its own value between the two.
    struct Range {
        float low = 1, high = 1;
    };

    float rate = 20; ///< per second while playing
    int burst = 0;   ///< at once, at each `Play`
    int maxParticles = 100;
    bool loop = true;
    float duration = 1; ///< seconds for which it plays unless it loops
    bool playOnEnable = false;
    float simulationSpeed = 1;

    Vec3 box{};             ///< the size of the volume in which particles are born
    float spread = 15;      ///< degrees off the object's +z; 180 is all round
    Range speed{};          ///< metres per second
    float speedFactor = 1;  ///< scales the motion of all particles, also of those in flight
    float gravity = 0;      ///< 1 falls freely; negative rises
    float drag = 0;         ///< per second
    bool worldSpace = true; ///< else particles move with the object, as a flame does
    Range lifetime{};       ///< seconds

    Speck speck = Speck::Glow;
    Range size{};      ///< metres across at birth
    float growth = 1;  ///< the size at death over the size at birth
    float stretch = 0; ///< seconds of its motion by which a particle is drawn longer
    Color startColor = kWhite;
    Color endTint = kWhite.WithAlpha(0); ///< what `startColor` is multiplied by at death
    bool additive = false;               ///< it gives light, rather than being lit
};

/// Smoke, sparks, flames and rain. Switching it off clears it.
class ParticleSystem : public Listed<ParticleSystem>, public ParticleSettings {
public:
    struct Particle {
        Vec3 position, velocity;
        float age = 0, lifetime = 1;
        float size = 1;
        float variety = 0; ///< 0..1, its own for life
    };

    explicit ParticleSystem(const ParticleSettings& settings = {}) : ParticleSettings(settings) {}

    void Play();
    /// Those in flight live on.
    void Stop() { playing_ = false; }
    /// It is emitting.
    bool IsPlaying() const { return playing_; }
    void Emit(int count);
    void Clear() { particles_.clear(); }
    const std::vector<Particle>& Particles() const { return particles_; }

    /// Moves the particles on; the frame does this.
    void Simulate(float seconds);
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spawn(Vec3 shift);

    std::vector<Particle> particles_;
    RandomStream random_;
    Vec3 lastPosition_;
    float played_ = 0;
    float owed_ = 0; ///< the fraction of a particle that the rate has built up
    bool playing_ = false;
};

} // namespace ruvo
