#include "art/cars/CarMeshes.h"

#include <map>

#include "art/cars/Accessories.h"
#include "art/cars/Coachwork.h"
#include "art/cars/Cockpit.h"
#include "art/cars/Wheels.h"
#include "art/cars/WholeCar.h"

namespace ruvo::art::cars {
namespace {

// Metres from the camera.
constexpr float kMiddleFrom = 13, kFarFrom = 55;
constexpr float kCockpitReach = 9;

using Recipe = std::function<Shape(Detail)>;

MeshSource LazyMesh(std::function<Shape()> make, const Bounds& bounds) {
    return MeshSource::Lazy([make = std::move(make)] { return make().ToMesh(); }, bounds);
}

Graded Plain(std::function<Shape()> make, const Bounds& bounds, float drawDistance) {
    return {LazyMesh(std::move(make), bounds), {}, drawDistance};
}

/// The recipe at each detail from `finest` on. With a `drawDistance` the coarsest is left out.
Graded AtEachDetail(const Recipe& make, const Bounds& bounds, Detail finest = Detail::Near, float drawDistance = 0) {
    const auto at = [&](Detail detail) { return LazyMesh([make, detail] { return make(detail); }, bounds); };
    Graded graded{at(finest), {}, drawDistance};
    if (finest == Detail::Near) graded.lods.push_back({at(Detail::Middle), kMiddleFrom});
    if (drawDistance == 0) graded.lods.push_back({at(Detail::Far), kFarFrom});
    return graded;
}

/// A body's shapes are made together but asked for one by one, so the last body is kept.
const CarBody& BodyOf(const Hull& hull, Detail detail) {
    static std::pair<const Hull*, Detail> key;
    static CarBody body;
    if (key != std::pair{&hull, detail}) body = BuildBody(hull, detail);
    key = {&hull, detail};
    return body;
}

CommonMeshes MakeCommonMeshes() {
    constexpr int kSimpleRims[] = {0, 2, 5, 10, 11, 12, 14, 16};
    constexpr Bounds kRim = Bounds::Around({}, {1, 2.1f, 2.1f}), kSmall = Bounds::Around({}, {1.1f, 1.6f, 1.4f});
    CommonMeshes meshes;
    for (int id = 0; id < CarPartCount(CarPart::Rim); ++id) {
        meshes.rims.push_back(AtEachDetail([id](Detail detail) { return Rim(id, detail); }, kRim));
    }
    for (const int id : kSimpleRims) {
        meshes.simpleRims.push_back(
            AtEachDetail([id](Detail detail) { return Rim(id, detail); }, kRim, Detail::Middle));
    }
    for (int id = 0; id < CarPartCount(CarPart::Caliper); ++id) {
        meshes.calipers.push_back(Plain([id] { return Caliper(id); }, kRim, kMiddleFrom));
    }
    for (int id = 0; id < CarPartCount(CarPart::SteeringWheel); ++id) {
        meshes.steeringWheels.push_back(Plain([id] { return SteeringWheel(id); }, kSmall, kCockpitReach));
    }
    meshes.brakeDisc = Plain(BrakeDisc, kRim, kMiddleFrom);
    meshes.policeLight = Plain(PoliceLightBar, kSmall, 0);
    meshes.driver = AtEachDetail(DriverBody, kSmall, Detail::Near, kFarFrom / 2);
    meshes.upperArm = Plain(DriverUpperArm, kSmall, kCockpitReach);
    meshes.forearm = Plain(DriverForearm, kSmall, kCockpitReach);
    return meshes;
}

} // namespace

ModelMeshes::ModelMeshes(const CarDesign& design) : hull(design), layout(hull) {
    const Bounds body{{-hull.halfWidth - 0.2f, 0, hull.tail - 0.25f},
                      {hull.halfWidth + 0.2f, design.height + 0.25f, hull.nose + 0.15f}};
    paint = AtEachDetail([this](Detail detail) { return BodyOf(hull, detail).paint; }, body);
    trim = AtEachDetail([this](Detail detail) { return BodyOf(hull, detail).trim; }, body);
    glass = AtEachDetail([this](Detail detail) { return BodyOf(hull, detail).glass; }, body);
    shadow = LazyMesh([this] { return Silhouette(hull); }, body);
    flyKit = Plain([this] { return FlyKit(hull); }, Bounds::Around({}, {4.2f, 2, 3}), 0);

    const Bounds wheel = Bounds::Around({}, {design.tyreWidth, design.wheelRadius * 2, design.wheelRadius * 2});
    const Recipe tyres = [this](Detail detail) { return TyreOf(hull.design, detail); };
    tyre = AtEachDetail(tyres, wheel);
    simpleTyre = AtEachDetail(tyres, wheel, Detail::Middle);

    for (int id = 0; id < CarPartCount(CarPart::Interior); ++id) {
        const Recipe seats = [this, id](Detail detail) {
            return Seats(hull, id, detail).Add(BodyOf(hull, detail).inside);
        };
        interiors.push_back({AtEachDetail(seats, body, Detail::Near, kFarFrom),
                             Plain([this, id] { return Dashboard(hull, id); }, body, kCockpitReach),
                             Plain([this, id] { return RollCage(hull, id); }, body, kMiddleFrom)});
    }
    for (int id = 0; id < CarPartCount(CarPart::Spoiler); ++id) {
        spoilers.push_back({Plain([this, id] { return SpoilerFor(hull, id).painted; }, body, 2 * kFarFrom),
                            Plain([this, id] { return SpoilerFor(hull, id).black; }, body, kFarFrom)});
    }
}

const ModelMeshes& MeshesOfModel(int id) {
    static std::map<int, ModelMeshes> made;
    const int model = Clamp(id, 0, static_cast<int>(CarDesigns().size()) - 1);
    return made.try_emplace(model, CarDesigns()[model]).first->second;
}

const CommonMeshes& MeshesOfAllModels() {
    static const CommonMeshes meshes = MakeCommonMeshes();
    return meshes;
}

} // namespace ruvo::art::cars
