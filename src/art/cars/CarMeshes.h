#pragma once

#include "art/cars/CarCatalog.h"
#include "art/cars/CarLayout.h"
#include "engine/render/MeshRenderer.h"

namespace ruvo::art::cars {

/// A mesh, the simpler ones that take over with distance, and how far off it is worth drawing at all (0: always).
struct Graded {
    MeshSource mesh;
    std::vector<Lod> lods = {};
    float drawDistance = 0;
};

/// The meshes that are one model's own. Each is made when it is first drawn, and lasts while the model or a car that
/// shows it does.
struct ModelMeshes {
    struct Interior {
        Graded seats, dashboard, cage;
    };
    struct Spoiler {
        Graded painted, black;
    };

    Hull hull;
    CarLayout layout;
    Graded paint, trim, glass, tyre, simpleTyre, flyKit;
    MeshSource shadow; ///< stands in for all of them in the sun
    std::vector<Interior> interiors;
    std::vector<Spoiler> spoilers;

    explicit ModelMeshes(const CarDesign& design);
};

/// The meshes that fit every model.
struct CommonMeshes {
    std::vector<Graded> rims, simpleRims, calipers, steeringWheels;
    Graded brakeDisc, policeLight, driver, upperArm, forearm;
};

/// An id out of range gives the nearest model. The models used last are kept; any other lasts while something holds it,
/// since a garage that has shown every car must not hold the meshes of all of them.
std::shared_ptr<const ModelMeshes> MeshesOfModel(int id);
const CommonMeshes& MeshesOfAllModels();

} // namespace ruvo::art::cars
