/*
 * Wraps the recipes for a car's shapes as lazy meshes, each with its bounds, its simpler versions
 * and the distance at which it stops being drawn. Setting up a model or the common parts therefore
 * builds no shapes; a recipe runs when its mesh is wanted. The recipes carry their own copies of
 * the hull and part id, as they run long after the code that made them has returned. Body recipes
 * share one cached body, and whole models are kept in a short list ordered by last use.
 */
#include "art/cars/CarMeshes.h"

#include <algorithm>
#include <list>

#include "art/cars/Accessories.h"
#include "art/cars/Coachwork.h"
#include "art/cars/Cockpit.h"
#include "art/cars/Wheels.h"
#include "art/cars/WholeCar.h"

namespace ruvo::art::cars {
namespace {

// Metres from the camera.
constexpr float kMiddleFrom = 13, kFarFrom = 55;
// Steering wheels, dashboards and the driver's arms are not drawn beyond this.
constexpr float kCockpitReach = 9;

using Recipe = std::function<Shape(Detail)>;

// The bounds have to be given up front, since there is no shape yet to measure.
MeshSource LazyMesh(std::function<Shape()> make, const Bounds& bounds) {
    return MeshSource::Lazy([make = std::move(make)] { return make().ToMesh(); }, bounds);
}

Graded Plain(std::function<Shape()> make, const Bounds& bounds, float drawDistance) {
    return {LazyMesh(std::move(make), bounds), {}, drawDistance};
}

/// The recipe at each detail from `finest` on. With a `drawDistance` the coarsest is left out.
Graded AtEachDetail(const Recipe& make, const Bounds& bounds, Detail finest = Detail::Near, float drawDistance = 0) {
    // The outer lambda may refer to the arguments because it is used only here; the inner one
    // outlives the call and has to copy them.
    const auto at = [&](Detail detail) { return LazyMesh([make, detail] { return make(detail); }, bounds); };
    Graded graded{at(finest), {}, drawDistance};
    // From Near with no draw distance this gives Near, Middle from 13 m and Far from 55 m. From
    // Middle it gives Middle, then Far from 55 m.
    if (finest == Detail::Near) graded.lods.push_back({at(Detail::Middle), kMiddleFrom});
    if (drawDistance == 0) graded.lods.push_back({at(Detail::Far), kFarFrom});
    return graded;
}

/// A body's shapes are made together but asked for one by one, so the last body is kept. By design, which lasts the
/// run, rather than by hull, whose place a later hull may take.
const CarBody& BodyOf(const Hull& hull, Detail detail) {
    static std::pair<const CarDesign*, Detail> key;
    static CarBody body;
    // The key starts with a null design, so the first call always builds. The result holds only
    // until a call with another key, so callers copy the shape they want out of it.
    if (key != std::pair{&hull.design, detail}) body = BuildBody(hull, detail);
    key = {&hull.design, detail};
    return body;
}

CommonMeshes MakeCommonMeshes() {
    // A place in simpleRims is not a rim id: place 3 holds rim 10. In the other lists the place is
    // the id.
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
    // Half of 55 is 27.5 m, so the driver has a Near and a Middle mesh and is gone before a Far
    // one would be due.
    meshes.driver = AtEachDetail(DriverBody, kSmall, Detail::Near, kFarFrom / 2);
    meshes.upperArm = Plain(DriverUpperArm, kSmall, kCockpitReach);
    meshes.forearm = Plain(DriverForearm, kSmall, kCockpitReach);
    return meshes;
}

} // namespace

ModelMeshes::ModelMeshes(const CarDesign& design) : hull(design), layout(hull) {
    // Seats, cages and spoilers use this box as well as the body, so its margins must cover
    // whatever sticks out of the hull.
    const Bounds body{{-hull.halfWidth - 0.2f, 0, hull.tail - 0.25f},
                      {hull.halfWidth + 0.2f, design.height + 0.25f, hull.nose + 0.15f}};
    paint = AtEachDetail([hull = hull](Detail detail) { return BodyOf(hull, detail).paint; }, body);
    trim = AtEachDetail([hull = hull](Detail detail) { return BodyOf(hull, detail).trim; }, body);
    glass = AtEachDetail([hull = hull](Detail detail) { return BodyOf(hull, detail).glass; }, body);
    shadow = LazyMesh([hull = hull] { return Silhouette(hull); }, body);
    flyKit = Plain([hull = hull] { return FlyKit(hull); }, Bounds::Around({}, {4.2f, 2, 3}), 0);

    const Bounds wheel = Bounds::Around({}, {design.tyreWidth, design.wheelRadius * 2, design.wheelRadius * 2});
    const Recipe tyres = [hull = hull](Detail detail) { return TyreOf(hull.design, detail); };
    tyre = AtEachDetail(tyres, wheel);
    simpleTyre = AtEachDetail(tyres, wheel, Detail::Middle);

    for (int id = 0; id < CarPartCount(CarPart::Interior); ++id) {
        const Recipe seats = [hull = hull, id](Detail detail) {
            // The body's floor, door cards and lining travel with the seats, and so vanish with
            // them at 55 m.
            return Seats(hull, id, detail).Add(BodyOf(hull, detail).inside);
        };
        interiors.push_back({AtEachDetail(seats, body, Detail::Near, kFarFrom),
                             Plain([hull = hull, id] { return Dashboard(hull, id); }, body, kCockpitReach),
                             Plain([hull = hull, id] { return RollCage(hull, id); }, body, kMiddleFrom)});
    }
    for (int id = 0; id < CarPartCount(CarPart::Spoiler); ++id) {
        // The painted half is kept apart from the black one and drawn twice as far off, to 110 m.
        spoilers.push_back({Plain([hull = hull, id] { return SpoilerFor(hull, id).painted; }, body, 2 * kFarFrom),
                            Plain([hull = hull, id] { return SpoilerFor(hull, id).black; }, body, kFarFrom)});
    }
}

std::shared_ptr<const ModelMeshes> MeshesOfModel(int id) {
    // A race shows six models at most, and the garage one more.
    constexpr std::size_t kKept = 8;
    static std::list<std::pair<int, std::shared_ptr<const ModelMeshes>>> kept; // the last used first
    const int model = Clamp(id, 0, static_cast<int>(CarDesigns().size()) - 1);
    const auto found =
        std::find_if(kept.begin(), kept.end(), [model](const auto& entry) { return entry.first == model; });
    if (found != kept.end()) {
        // Moves the entry to the front without copying it, which keeps the list in order of use.
        kept.splice(kept.begin(), kept, found);
    } else {
        kept.emplace_front(model, std::make_shared<const ModelMeshes>(CarDesigns()[model]));
        // A ninth model pushes out the one unused for longest. Its meshes live on while a car
        // still holds the pointer.
        if (kept.size() > kKept) kept.pop_back();
    }
    return kept.front().second;
}

const CommonMeshes& MeshesOfAllModels() {
    static const CommonMeshes meshes = MakeCommonMeshes();
    return meshes;
}

} // namespace ruvo::art::cars
