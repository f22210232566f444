/*
 * Paints the minimap's sheets, one for the city and one for each track, and its two markers.
 * MapSheets builds the list once; each sheet records its centre and size in metres straight away
 * but leaves the painting to a lazy texture. When that runs, a Plan translates world metres to the
 * 0 to 100 units of the sketch. MapArrow and MapDot use the same lazy route at a small fixed size.
 */
#include "art/pictures/MapPictures.h"

#include "art/pictures/Sketch.h"
#include "art/world/WorldLayout.h"
#include "engine/core/Format.h"
#include "engine/render/Bounds.h"
#include "engine/render/Texture.h"

namespace ruvo::art {
namespace {

constexpr Color kLand = Color::Hex(0x1A2438);
constexpr Color kVerge = Color::Hex(0x0C1220);
constexpr Color kRoad = Color::Hex(0x8494B4);
constexpr Color kPitch = Color::Hex(0x2E7D50);

constexpr float kMetresPerPixel = 2.6f;
constexpr float kMargin = 60;
constexpr float kRoadWidth = 21; ///< metres; wider than life, to be read at a glance
constexpr int kIconPixels = 64;

TexturePtr Drawn(int pixels, Texture::Filter filter, std::function<void(Sketch&)> draw) {
    // The drawing function is moved into the closure because it runs only when the texture is
    // needed, after this call has returned.
    const auto paint = [pixels, draw = std::move(draw)] {
        Sketch sketch(pixels, pixels);
        draw(sketch);
        return Image::FromPremultiplied(pixels, pixels, sketch.Pixels().rgba);
    };
    return Texture::Lazy(paint, Texture::Wrap::Clamp, filter);
}

/// Draws in world metres on a sketch.
struct Plan {
    Sketch& sketch;
    Vec2 centre;
    float size;

    // Drops the height and flips z, since y grows downwards on a sketch and north is to be up. On
    // a 1000 metre sheet centred on the origin, x 250 and z 100 land on (75, 40).
    Vec2 At(Vec3 point) const { return Vec2{50, 50} + Vec2{point.x - centre.x, centre.y - point.z} * (100 / size); }

    // Only adds an open line to the current path, so several can be gathered before one Stroke
    // paints them.
    void Trace(const std::vector<Vec3>& points) const {
        std::string path;
        for (const Vec3 point : points)
            path += Format("{} {:.3f} {:.3f} ", path.empty() ? 'M' : 'L', At(point).x, At(point).y);
        sketch.Path(path);
    }

    // Line widths scale like positions: 21 metres on a 1050 metre sheet are 2 units.
    void Stroke(Color color, float metres) const { sketch.Stroke(color, metres * 100 / size); }

    void Roads(const std::vector<std::vector<Vec3>>& lines) const {
        // The verges of all the lines are painted before any road. Going street by street, the
        // verge of one would cut across the road of another where they cross. The extra 12 metres
        // show as 6 on either side.
        for (const auto& [color, width] : {std::pair{kVerge, kRoadWidth + 12}, std::pair{kRoad, kRoadWidth}}) {
            for (const auto& line : lines) Trace(line);
            Stroke(color, width);
        }
    }

    void Area(const Place& middle, Vec2 extent, Color color) const {
        // The corners go through the place's own frame, so a turned place gives a turned
        // rectangle.
        const auto corner = [&](float x, float z) { return At(middle.Point({x * extent.x / 2, 0, z * extent.y / 2})); };
        sketch.Polygon({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}).Fill(color);
    }
};

MapSheet SheetOver(const Bounds& bounds, std::function<void(const Plan&)> draw) {
    const Vec2 centre{bounds.Center().x, bounds.Center().z};
    // The sheet is square, so the longer side decides: 800 by 500 metres become 800 + 120 = 920,
    // drawn on 354 pixels.
    const float size = Max(bounds.Size().x, bounds.Size().z) + 2 * kMargin;
    const auto onSketch = [=](Sketch& sketch) { draw({sketch, centre, size}); };
    return {Drawn(RoundToInt(size / kMetresPerPixel), Texture::Filter::Linear, onSketch), centre, size};
}

MapSheet CitySheet(const CityLayout& city) {
    const Bounds land{{city.low.x, 0, city.low.y}, {city.high.x, 0, city.high.y}};
    // The layout is held by reference until the sheet is painted and must live that long; the
    // local bounds are copied. Land goes first because it covers the ground under all the rest,
    // and the margin round it is left unpainted.
    return SheetOver(land, [&city, land](const Plan& plan) {
        plan.Area({land.Center()}, city.high - city.low, kLand);
        plan.Area(city.pitch.centre, {city.pitch.width, city.pitch.length}, kPitch);
        plan.Area(city.parkingYard.centre, {city.parkingYard.size.x, city.parkingYard.size.z},
                  Lerp(kLand, kRoad, 0.4f));
        std::vector<std::vector<Vec3>> lines;
        for (const Street& street : city.streets) lines.push_back(street.points);
        plan.Roads(lines);
    });
}

MapSheet TrackSheet(const TrackLayout& track) {
    Bounds bounds;
    for (const Place& place : track.line) bounds.Include(place.position);
    return SheetOver(bounds, [&track](const Plan& plan) {
        std::vector<Vec3> loop;
        for (const Place& place : track.line) loop.push_back(place.position);
        // Repeating the first point closes the circuit. This and the start line below need a track
        // with at least one place.
        loop.push_back(loop.front());
        plan.Roads({loop});
        // The start line is 42 metres across, twice the road's width, so it sticks out on both
        // sides.
        plan.Area(track.line.front(), {2 * kRoadWidth, 9}, kWhite);
    });
}

} // namespace

const std::vector<MapSheet>& MapSheets() {
    static const std::vector<MapSheet> kSheets = [] {
        // The city comes first, so track i is sheet i + 1.
        std::vector<MapSheet> sheets{CitySheet(World().city)};
        for (const TrackLayout& track : World().tracks) sheets.push_back(TrackSheet(track));
        return sheets;
    }();
    return kSheets;
}

TexturePtr MapArrow() {
    static const TexturePtr kArrow = Drawn(kIconPixels, Texture::Filter::Mipmaps, [](Sketch& sketch) {
        // The tip is at the top, so an unturned arrow points north.
        sketch.Polygon({{50, 12}, {82, 86}, {50, 68}, {18, 86}}).Outlined(kWhite, kVerge, 9);
    });
    return kArrow;
}

TexturePtr MapDot() {
    static const TexturePtr kDot = Drawn(kIconPixels, Texture::Filter::Mipmaps, [](Sketch& sketch) {
        sketch.Circle({50, 50}, 34).Outlined(kWhite, kVerge, 10);
    });
    return kDot;
}

} // namespace ruvo::art
