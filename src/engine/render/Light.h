#pragma once

#include "engine/render/Listed.h"

namespace ruvo {

/// Shines along its object's +z. The brightest directional light lights the scene and casts the shadows; of the spot
/// and point lights, the few nearest to the camera shine. Street lights belong in a `LampField`.
class Light : public Listed<Light> {
public:
    enum class Type { Directional, Spot, Point };

    Type type;
    Color color = kWhite;
    float intensity = 1;      ///< the sun at noon is about 1.5, a pair of headlights 4
    float range = 20;         ///< metres
    float spotAngle = 60;     ///< the whole cone
    float shadowStrength = 1; ///< directional only; 0 casts none
    float beam = 0;           ///< 0..1: how plainly a spot's cone shows in the air at night

    explicit Light(Type lightType = Type::Directional) : type(lightType) {}
};

/// The glare of a lamp at its object. `SetEnabled` shows and hides it.
class LensFlare : public Listed<LensFlare> {
public:
    Color color = kWhite;
    float brightness = 1; ///< scales the strength up to 1, and the size beyond
    float size = 0.6f;    ///< metres across
    /// It shows only to those whom the object's +z faces.
    bool directional = false;
};

/// Any number of fixed lamps, lit while the component is active: each throws a pool of light on all that is below it.
class LampField : public Listed<LampField> {
public:
    struct Lamp {
        Vec3 position; ///< of the bulb, in the world
        Color color = Color::Hex(0xFFD9A0);
        float reach = 16; ///< the pool's radius, metres; 0 for a lamp that only glares
        float intensity = 1;
        float halo = 3;   ///< the glare's width, metres; 0 for none
        float height = 8; ///< above the ground, where a wet road mirrors it
    };

    std::vector<Lamp> lamps;
};

} // namespace ruvo
