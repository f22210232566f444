/*
 * Works out camera shots from a car's own measures, so that one table of tabs suits cars of
 * different shape. Views of the whole car take their distance from ZoomFor, while close-ups such
 * as Rims have a fixed one.
 */
#include "scenes/garage/CameraShots.h"

#include "art/cars/CarMeshes.h"
#include "game/menu/customize/CustomizeTab.h"

namespace ruvo::scenes::garage {

using namespace art::cars;

float ZoomFor(int carId) {
    constexpr float kMiddlingLength = 4.35f, kMiddlingHeight = 1.45f;
    const CarDesign& design = CarDesigns()[carId];
    // A car 4.75 long and 1.65 high gives 0.4 * 0.9 + 0.2 * 1.8 = 0.72. A short car brings the
    // camera nearer, but a low one does not.
    return (design.length - kMiddlingLength) * 0.9f + Max(design.height - kMiddlingHeight, 0.0f) * 1.8f;
}

Shot TabShot(int tab, int carId) {
    // Held to the end of the function because hull, layout and design refer into it.
    const std::shared_ptr<const ModelMeshes> model = MeshesOfModel(carId);
    const Hull& hull = model->hull;
    const CarLayout& layout = model->layout;
    const CarDesign& design = hull.design;
    const float whole = kBoomLength + ZoomFor(carId);
    const Vec3 middle{0, design.height * 0.42f, (hull.nose + hull.tail) / 2};
    const Vec3 frontWheel = Flat(hull.Hub(End::Front)) + Vec3{0.1f, design.wheelRadius, 0};
    const float spoilerHeight = layout.spoilerOnRoof ? design.height : design.tailHeight + 0.1f;

    switch (tab) {
    case LookTab::Pattern: return {middle - kUp * 0.1f, 228, 25, whole + 0.2f};
    case LookTab::Decal: return {middle, 262, 8, whole};
    case LookTab::Rims: return {frontWheel + Vec3{0, 0.1f, -0.15f}, 248, 5, 2.9f};
    case LookTab::Calipers: return {frontWheel, 258, 6, design.wheelRadius * 5};
    case LookTab::Spoiler: return {{0, spoilerHeight - 0.05f, layout.spoilerStation + 0.3f}, -42, 3, 3.8f};
    case LookTab::Extras: return {middle + Vec3{0, 0.15f, -0.7f}, 30, 8, whole - 0.4f};
    case LookTab::Suspension: return {middle, 134, 1.5f, whole - 0.6f};
    case LookTab::Windows: return {{0, design.height - 0.4f, layout.head.z + 0.2f}, 122, 9, whole * 0.72f};
    case LookTab::Lights: return {{0, layout.headLamp.y, hull.nose - 0.4f}, 198, 5, 4};
    case LookTab::Plate: return {layout.rearPlate + kUp * 0.12f, -14, 7, 2.2f};
    case LookTab::FlyKit: return {middle + kUp * 0.35f, 138, 9, whole + 0.5f};
    case LookTab::Interior: return {{-0.1f, layout.head.y - 0.33f, layout.head.z + 0.1f}, 243, 19, 0.95f};
    case LookTab::SteeringWheel: return {layout.steeringWheel, 0, 20, 0.6f};
    // A tab without a case of its own gets the whole car, seen from the front and one side.
    default: return {middle, 222, 11, whole};
    }
}

} // namespace ruvo::scenes::garage
