#pragma once

#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"

namespace ruvo {

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions to the physical world. They see every move made so far.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest solid on `layers`, leaving out what lies under `ignore`. A ray passes through triggers, and through a
/// collider that it starts in. `direction` may have any length.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = kAllLayers,
                              const Object* ignore = nullptr);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kAllLayers, const Object* ignore = nullptr);

/// One of several rays from the same origin.
struct Reach {
    Vec3 direction; ///< of any length
    float length;
};
/// What `Raycast` gives for each ray, found in one walk through the world for all of them: a driver's feelers and a
/// camera's sight lines start together and cover much the same ground.
std::vector<std::optional<RayHit>> Raycasts(Vec3 origin, std::span<const Reach> rays, LayerMask layers = kAllLayers,
                                            const Object* ignore = nullptr);

/// The colliders on `layers` that reach into a sphere, triggers included; a mesh counts by its bounds. Nearest first,
/// and at most `limit`.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                     std::size_t limit = SIZE_MAX);
/// The same for triggers alone, which it finds without a walk through the solids of the sphere.
std::vector<Collider*> OverlapTriggers(Vec3 center, float radius, LayerMask layers = kAllLayers,
                                       std::size_t limit = SIZE_MAX);

/// The solid colliders on `layers` that reach into an upright or turned box, meshes by their triangles, leaving out
/// what lies under `ignore`.
std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation, LayerMask layers = kAllLayers,
                                  const Object* ignore = nullptr);

/// Lets two layers pass through each other, also where they touch now. Every scene starts with all pairs colliding.
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
bool LayersCollide(int layerA, int layerB);

} // namespace Physics
} // namespace ruvo
