#pragma once

#include "engine/render/Mesh.h"

/// Meshes of the things in the city that move or are switched. They are drawn with `WorldMaterials`.
namespace ruvo::art {

struct Clutter {
    MeshSource mesh;
    float radius, height; ///< it stands on its origin
};

/// A litter bin, a traffic cone and an oil drum.
std::vector<Clutter> ClutterKinds();
/// These two float round their origin, and are for `Material::ByVertex`.
MeshSource CoinMesh();
MeshSource GemMesh();
/// The white lens of a signal, facing +z.
MeshSource SignalLampMesh();
/// In the place of the hoarding's face.
MeshSource PosterMesh(int number);
/// One of the workshop's two sliding doors, standing on its origin.
MeshSource WorkshopDoorMesh();

} // namespace ruvo::art
