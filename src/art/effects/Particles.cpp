/*
 * Holds the numbers behind the particle effects. Flame and Smoke are the bases of the effects that
 * run on, while Burst takes the look of a single puff and overrides the fields that decide when
 * and how much is emitted. The public functions return a fresh value on each call, so a caller can
 * adjust its copy without touching the others.
 */
#include "art/effects/Particles.h"

namespace ruvo::art {
namespace {

ParticleSettings Flame(Color core, Color tip, float width, float speed) {
    // The cap leaves room: 130 a second, living 0.15 s at most, makes about 20 at once. In local
    // space the flame stays with a moving object.
    return {.rate = 130,
            .maxParticles = 30,
            .spread = 3,
            .speed = {speed * 0.8f, speed},
            .worldSpace = false,
            .lifetime = {0.08f, 0.15f},
            .size = {width * 0.8f, width},
            .growth = 0.35f,
            .stretch = 0.025f,
            .startColor = core,
            .endTint = tip,
            .additive = true};
}

ParticleSettings Smoke(Color color, float rate) {
    // Negative gravity makes it rise. At the highest rate used here, 24 a second for up to 1.3 s,
    // about 31 are alive, under the cap of 36.
    return {.rate = rate,
            .maxParticles = 36,
            .spread = 70,
            .speed = {0.4f, 1.4f},
            .gravity = -0.09f,
            .drag = 1.2f,
            .lifetime = {0.7f, 1.3f},
            .speck = Speck::Smoke,
            .size = {0.6f, 0.9f},
            .growth = 3.2f,
            .startColor = color};
}

ParticleSettings Burst(int count, ParticleSettings settings) {
    settings.rate = 0;
    settings.burst = count;
    // Room for three bursts at once, should the effect be played again before the last one has
    // died.
    settings.maxParticles = 3 * count;
    settings.loop = false;
    settings.duration = 0.12f;
    return settings;
}

} // namespace

ParticleSettings NitroFlame() { return Flame({0.4f, 0.68f, 1, 0.95f}, {1.4f, 0.3f, 1, 0.1f}, 0.34f, 8); }

ParticleSettings ExhaustFlame() { return Flame({1, 0.7f, 0.25f, 1}, {1, 0.25f, 0.1f, 0.1f}, 0.3f, 4.5f); }

ParticleSettings Thruster() { return Flame({0.35f, 0.85f, 1, 0.8f}, {0.5f, 0.4f, 1, 0}, 0.6f, 9); }

ParticleSettings TyreSmoke() { return Smoke({1, 1, 1, 0.55f}, 24); }

ParticleSettings Dust() { return Smoke(Color::Hex(0xC8B08A, 0.5f), 16); }

ParticleSettings WreckSmoke() {
    ParticleSettings smoke = Smoke(Color::Hex(0x48484C, 0.75f), 9);
    smoke.gravity = -0.25f;
    // The longer life still fits the cap, as the rate is low: 9 a second for 2.4 s is about 22.
    smoke.lifetime = {1.6f, 2.4f};
    return smoke;
}

ParticleSettings Sparks() {
    return Burst(22, {.spread = 180,
                      .speed = {2, 9},
                      .gravity = 1,
                      .drag = 1.5f,
                      .lifetime = {0.2f, 0.6f},
                      .speck = Speck::Streak,
                      .size = {0.03f, 0.06f},
                      .stretch = 0.045f,
                      .startColor = {1, 0.88f, 0.5f, 1},
                      .endTint = {1, 0.35f, 0.1f, 0.3f},
                      .additive = true});
}

ParticleSettings Fireball() {
    return Burst(22, {.box = {1, 0.5f, 1},
                      .spread = 180,
                      .speed = {2, 7},
                      .gravity = -0.5f,
                      .drag = 3.5f,
                      .lifetime = {0.4f, 0.9f},
                      .speck = Speck::Smoke,
                      .size = {1.4f, 2.2f},
                      .growth = 2,
                      .startColor = {1, 0.68f, 0.22f, 1},
                      .endTint = {0.8f, 0.15f, 0.05f, 0},
                      .additive = true});
}

ParticleSettings Rain() {
    // Rate and maxParticles are both zero, so these settings fix the look of a drop and not the
    // amount of rain.
    return {.rate = 0,
            .maxParticles = 0,
            .box = {26, 26, 2},
            .spread = 2,
            .speed = {2.6f, 3.4f},
            .worldSpace = false,
            .lifetime = {4, 4.6f},
            .speck = Speck::Streak,
            .size = {0.022f, 0.036f},
            .stretch = 0.26f,
            .startColor = {1.25f, 1.3f, 1.4f, 0.4f},
            .endTint = kWhite};
}

} // namespace ruvo::art
