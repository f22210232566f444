#pragma once

#include <vector>

#include "art/world/WorldLayout.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Fwd.h"

/// The meshes of missions and races. Each stands on its origin and faces +z, the way the cars drive. The glowing ones
/// are white, to be tinted and drawn with `GlowMaterial`; the others take `PropMaterial`.

namespace ruvo::art {

MaterialPtr GlowMaterial();
MaterialPtr PropMaterial();

/// A ring on the ground under a column of light.
MeshSource BeaconMesh(float radius, float height);
/// The posts and the bar of a gate across a road, and the curtain of light between them.
MeshSource GateFrameMesh(float width);
MeshSource GateGlowMesh(float width);
/// Arrows on the ground at these places, in world coordinates.
MeshSource GroundArrowsMesh(std::vector<Place> places, float size);

inline constexpr float kPadWidth = 6, kPadLength = 8; ///< metres
MeshSource SpeedPadMesh();
MeshSource SpringPadMesh();
MeshSource NitroBottleMesh();
MeshSource BarrelMesh();

inline constexpr float kConeRadius = 0.28f, kConeHeight = 0.9f;
MeshSource ConeMesh();
/// The outline of a parking bay.
MeshSource BayGlowMesh(Vec2 size);

/// Centred on its origin.
MeshSource SoccerBallMesh(float radius);
/// A wall of light along a line of points on the ground.
MeshSource LightWallMesh(std::vector<Vec3> line, float height);
/// Centred on its origin.
MeshSource PointerMesh();

/// A picture of the interface, for use in the world.
TexturePtr TextureOfPicture(ui::Sprite picture);

} // namespace ruvo::art
