/*
 * Paints the pictures of cars and their parts, and the textures that go on a car's body. The
 * public functions only choose a painter and a count; Cached checks the id and hands out one lazy
 * texture for each pair of painter and id. When a texture is needed, its painter builds the car or
 * part and photographs it, or paints the image directly. A painter takes nothing but an id, so
 * each variant, such as the white car, needs a function of its own.
 */
#include "art/cars/CarCatalog.h"

#include <map>

#include "art/cars/Accessories.h"
#include "art/cars/Coachwork.h"
#include "art/cars/Cockpit.h"
#include "art/cars/Liveries.h"
#include "art/cars/Wheels.h"
#include "art/cars/WholeCar.h"
#include "art/shape/Photo.h"
#include "engine/render/Texture.h"

namespace ruvo::art {
namespace {

using namespace cars;

constexpr int kPartPictureSize = 192;
constexpr int kShowModel = 36; ///< the coupé that parts are pictured on
constexpr Color kShowPaint = Color::Hex(0xFF6A13);

using Painter = Image (*)(int id);

/// One lazy texture for each painter and id.
TexturePtr Cached(Painter paint, int id, int count) {
    static std::map<std::pair<Painter, int>, TexturePtr> textures;
    // The painters index their tables by id without a check, so this is what keeps them in range.
    // It also comes before the lookup, so that a bad id leaves no entry in the map.
    if (id < 0 || id >= count) return nullptr;
    TexturePtr& texture = textures[{paint, id}];
    // Painting happens after this call has returned, so the lambda holds copies of the painter and
    // the id.
    if (!texture) texture = Texture::Lazy([paint, id] { return paint(id); }, Texture::Wrap::Clamp);
    return texture;
}

Image PictureCarIn(int id, Color paint) {
    const Hull hull(CarDesigns()[id]);
    const CarDesign& design = hull.design;
    WholeCar car = AssembleCar(hull, Detail::Near, paint, design.rims, true);
    const Photo photo{std::move(car.solid),
                      std::move(car.glass),
                      42,
                      9,
                      {design.width, design.length},
                      {0, 0, (hull.nose + hull.tail) / 2}};
    return photo.Take(512, 256);
}

Image PictureCar(int id) { return PictureCarIn(id, CarDesigns()[id].color); }

Image PictureWhiteCar(int id) { return PictureCarIn(id, kWhite); }

Image PicturePart(Shape part, float yaw, float pitch) {
    return Photo{.solid = std::move(part), .yaw = yaw, .pitch = pitch}.Take(kPartPictureSize, kPartPictureSize);
}

Image PictureLivery(const Image& mask, float yaw, float pitch) {
    const Hull hull(CarDesigns()[kShowModel]);
    WholeCar car = AssembleCar(hull, Detail::Near, Color::Hex(0xE8EAEE), 0, false);
    // The photo only borrows the mask, which must live until Take returns. A temporary passed by
    // the caller does, as it lasts to the end of the full expression.
    const Photo photo{.solid = std::move(car.solid),
                      .glass = std::move(car.glass),
                      .yaw = yaw,
                      .pitch = pitch,
                      .livery = &mask,
                      .liveryColor = Color::Hex(0xE01B24)};
    return photo.Take(kPartPictureSize, kPartPictureSize);
}

Image PicturePattern(int id) { return PictureLivery(PaintPattern(id), 42, 34); }

Image PictureDecal(int id) { return PaintEmblem(id, kPartPictureSize); }

Image PictureRim(int id) {
    Shape wheel = Tyre(1.2f, 0.7f, 1, false, Detail::Near).Move(-kRight * 0.34f);
    return PicturePart(wheel.Add(Lacquered(Rim(id, Detail::Near), kChrome.color, 0.6f)), 76, 5);
}

Image PictureCaliper(int id) {
    // One colour for each caliper that CarPartCount allows; a further design needs a further entry
    // here.
    constexpr std::uint32_t kColors[] = {0xB9BEC7, 0x2F7BFF, 0x2CB84B, 0xFFD21F, 0xFF6A13, 0xE01B24};
    return PicturePart(
        BrakeDisc().Tint({1.5f, 1.5f, 1.5f}).Add(Lacquered(Caliper(id), Color::Hex(kColors[id])).Turn(-45)), 72, 10);
}

Image PictureSpoiler(int id) {
    Spoiler spoiler = SpoilerFor(Hull(CarDesigns()[kShowModel]), id);
    return PicturePart(Lacquered(spoiler.painted, kShowPaint).Add(spoiler.black.Coat(kAlloy.Shaded(0.7f))), 52, 24);
}

Image PictureInterior(int id) {
    const Hull hull(CarDesigns()[kShowModel]);
    return PicturePart(Seats(hull, id, Detail::Near).Add(RollCage(hull, id)).Tint({1.15f, 1.15f, 1.15f}), 28, 14);
}

Image PictureSteeringWheel(int id) { return PicturePart(SteeringWheel(id).Tint({1.5f, 1.5f, 1.5f}), 168, 8); }

/// Shade that gathers low on the flank, most of all between the wheels.
Image PaintOcclusion(int id) {
    const Hull hull(CarDesigns()[id]);
    const float front = TopUv(hull, hull.Hub(End::Front)).x, rear = TopUv(hull, hull.Hub(End::Rear)).x;
    return Image::Painted(64, 32, [=](Vec2 uv) {
        // Rises over the first tenth behind the front hub and falls over the last tenth before the
        // rear one, as the second pair of edges is reversed. At uv.y = 1 the result is 0.7 between
        // the wheels and 0.85 beyond them; down to uv.y = 0.7 from the top it stays white.
        const float betweenWheels = SmoothStep(front, front + 0.1f, uv.x) * SmoothStep(rear, rear - 0.1f, uv.x);
        return kWhite.Scaled(1 - SmoothStep(0.7f, 1, uv.y) * Lerp(0.15f, 0.3f, betweenWheels));
    });
}

} // namespace

TexturePtr CarPicture(int id) { return Cached(PictureCar, id, kCarModelCount); }

TexturePtr WhiteCarPicture(int id) { return Cached(PictureWhiteCar, id, kCarModelCount); }

TexturePtr CarPartPicture(CarPart part, int id) {
    // Indexed by CarPart, so the order has to match the enum's.
    constexpr Painter kPainters[] = {PicturePattern, PictureDecal,    PictureRim,          PictureCaliper,
                                     PictureSpoiler, PictureInterior, PictureSteeringWheel};
    return Cached(kPainters[static_cast<int>(part)], id, CarPartCount(part));
}

// These use other painters than the part pictures, so the same id has a separate entry in the
// cache for each.
TexturePtr CarPatternTexture(int id) { return Cached(PaintPattern, id, CarPartCount(CarPart::Pattern)); }
TexturePtr CarDecalTexture(int id) { return Cached(PaintDecal, id, CarPartCount(CarPart::Decal)); }
TexturePtr CarOcclusionTexture(int carId) { return Cached(PaintOcclusion, carId, kCarModelCount); }

} // namespace ruvo::art
