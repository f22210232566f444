/*
 * Turns floor plans, profiles and cross-sections into triangles for buildings, plants and roads. A
 * brush call sets surface, colour and texture area, and the shapes that follow use that state,
 * some of them changing it. Shapes are placed by the present transform, which scopes push for the
 * length of a block. Choices that show both near and far come from `random`, so the fine and
 * coarse versions must make the same draws. `Finished` comes last, since it lays out the ground
 * textures from final positions.
 */
#include "art/world/draw/Painter.h"

#include "art/world/draw/Noise.h"
#include "engine/core/Lists.h"

namespace ruvo::art {
namespace {

constexpr float kMarkLift = 0.02f;
constexpr float kFootShade = 0.72f; // of a wall where it meets the ground

Vec3 Raised(Vec2 corner, float height) { return {corner.x, height, corner.y}; }

} // namespace

Plan RectanglePlan(Vec2 size, float chamfer, Vec2 centre) {
    Plan plan;
    for (Vec2 sign : {Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
        const Vec2 corner = centre + size * sign / 2;
        const Vec2 alongX{sign.x * chamfer, 0}, alongZ{0, sign.y * chamfer};
        // The order of the two cuts alternates to keep the plan anticlockwise. For size (10, 6)
        // and chamfer 1, corner (5, -3) gives (4, -3) then (5, -2), and corner (5, 3) gives (5, 2)
        // then (4, 3).
        plan.push_back(corner - (sign.x == sign.y ? alongZ : alongX));
        // Without a chamfer both points would coincide and make a wall of no width.
        if (chamfer > 0) plan.push_back(corner - (sign.x == sign.y ? alongX : alongZ));
    }
    return plan;
}

Plan RoundPlan(Vec2 size, int sides) {
    Plan plan;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the middle of a side, not a corner, on the +x axis; four sides give a
        // box square to the axes.
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        plan.push_back(Vec2{std::cos(angle), std::sin(angle)} * size / 2);
    }
    return plan;
}

void Painter::Use(Surface surface, Color tint) {
    slot = static_cast<int>(surface);
    color = tint;
    // Clears the texture area, so callers must set `uv` after this call, as `Paint` and `Sign` do.
    uv = {};
    finish = Finish::Of(1, 0, surface == Surface::Plain ? 0 : 1);
}

void Painter::Paint(Color tint) {
    Use(plainAsWall ? Surface::Facade : Surface::Plain, tint);
    uv = UvRect::Spot(kBareWall);
}

void Painter::Glow(std::uint32_t rgb) {
    Use(Surface::Plain, Color::Hex(rgb));
    finish = Finish::Of(1, 0, 1);
}

void Painter::Overhang(Vec3 centre, Vec3 size) {
    if (!overhangs) return;
    const Vec3 ahead = transform.TransformVector(kForward);
    const float yaw = std::atan2(ahead.x, ahead.z) * kRadToDeg;
    // The box keeps only a yaw, so the scale of each axis is taken from the transform and
    // multiplied into the size.
    const Vec3 scale{Length(transform.Column(0)), Length(transform.Column(1)), Length(ahead)};
    overhangs->push_back({{transform.TransformPoint(centre), yaw}, size * scale});
}

void Painter::TwoSided(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Quad(a, b, c, d);
    Quad(d, c, b, a);
}

void Painter::Panel(Facade facade, Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, int storeys) {
    constexpr float kInset = 0.02f; // rows; keeps the neighbouring style out of the filter
    const FacadeStyle& style = StyleOf(facade);
    const auto firstBay = static_cast<float>(random.Index(kFacadeBays));
    // Rounds to whole bays and stretches them to fit: a wall of 10 m with bays of 3.6 m gets 3 of
    // 3.33 m. The area may run past 1 sideways, where the atlas repeats, but `storeys` must not
    // exceed the style's rows.
    const float bays = Max(1.0f, std::round(Distance(bottomLeft, bottomRight) / style.bay));
    Use(Surface::Facade, color);
    uv = {{firstBay / kFacadeBays, (static_cast<float>(style.firstRow) + kInset) / kFacadeRows},
          {(firstBay + bays) / kFacadeBays, (static_cast<float>(style.firstRow + storeys) - kInset) / kFacadeRows}};
    Quad(bottomLeft, topLeft, topRight, bottomRight);
}

float Painter::Storeys(const Plan& plan, float base, int count, Facade facade, Color tint) {
    const FacadeStyle& style = StyleOf(facade);
    color = tint;
    // Walls taller than the style's rows are stacked in bands: 10 storeys of a style with 4 rows
    // become 4, 4 and 2.
    for (int done = 0; done < count; done += style.rows) {
        const int storeys = Min(style.rows, count - done);
        const float top = base + style.storey * static_cast<float>(storeys);
        for (int i = 0; i < Count(plan); ++i) {
            const Vec2 a = plan[i], b = plan[(i + 1) % Count(plan)];
            // On an anticlockwise plan, walls that run towards -x face +z, the front. Others are
            // dropped only if the whole band is hidden. A dropped wall takes no draw from
            // `random`, so both versions need the same `partyWall`.
            if (const bool front = b.x < a.x; !front && top <= partyWall) continue;
            const std::size_t first = VertexCount();
            Panel(facade, Raised(a, base), Raised(a, top), Raised(b, top), Raised(b, base), storeys);
            // Vertices 0 and 3 are the bottom corners of the panel.
            if (base == 0) VerticesFrom(first)[0].color = VerticesFrom(first)[3].color = tint.Scaled(kFootShade);
        }
        base = top;
    }
    return base;
}

void Painter::Lid(const Plan& plan, float height) {
    const auto first = static_cast<std::uint32_t>(VertexCount());
    for (Vec2 corner : plan) AddVertex(Raised(corner, height), kUp, uv.min);
    // A fan from the first corner, so the plan must be convex. The last two indices are swapped
    // because the plan is anticlockwise and the lid must face up.
    for (std::uint32_t i = 2; i < plan.size(); ++i) AddTriangle(first, first + i, first + i - 1);
}

void Painter::Cornice(const Plan& plan, float base, float height, float jut) {
    if (!fine) return Lid(plan, base);
    Vec2 middle;
    for (Vec2 corner : plan) middle += corner / static_cast<float>(plan.size());
    Plan rim;
    // 1.4 is roughly the diagonal of a unit square: at a square's corner, a jut of 0.5 moves the
    // rim 0.7 outwards, or about 0.5 beyond each wall.
    for (Vec2 corner : plan) rim.push_back(corner + Normalized(corner - middle) * (jut * 1.4f));
    Extrude(rim, base, base + height, true);
}

void Painter::PitchedRoof(Vec3 base, Vec3 size, float hip, Color roof, Color wall) {
    constexpr float kEaves = 0.5f;
    for (float turn : {0.0f, 180.0f}) {
        const auto half = Turned(turn, base);
        const float x = size.x / 2 + kEaves, z = size.z / 2 + kEaves, ridge = x - hip;
        Paint(roof);
        Quad({-x, 0, -z}, {-ridge, size.y, 0}, {ridge, size.y, 0}, {x, 0, -z});
        Paint(hip > 0 ? roof : wall);
        // A gable stands in line with the wall, half a metre inside the eaves; a hipped end starts
        // at the eaves, so its tip meets the ridge.
        const float end = hip > 0 ? x : size.x / 2;
        Triangle({end, 0, -z}, {end - hip, size.y, 0}, {end, 0, z});
    }
    Paint(wall.Scaled(0.8f));
    if (fine) Box(base - kUp * 0.12f, {size.x + 2 * kEaves, 0.24f, size.z + 2 * kEaves});
}

void Painter::Sign(UvRect picture, Vec3 centre, Vec2 size) {
    Use(Surface::Signs);
    uv = picture;
    const Vec3 left{size.x / 2, 0, 0}, up{0, size.y / 2, 0};
    // Seen from +z, left is towards +x.
    Quad(centre + left - up, centre + left + up, centre - left + up, centre - left - up);
}

void Painter::Lump(Vec3 centre, Vec3 radii, int sides, int rings, float roughness) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(rings);
        // The sine of a rounded pi is not exactly 0, and `Crag` would take the remainder for a
        // real ring and add slivers at the top.
        profile.push_back({i == rings ? 0 : std::sin(angle), -std::cos(angle)});
    }
    const auto at = Push(centre, {}, radii);
    Crag(profile, sides, roughness);
}

void Painter::Crag(const std::vector<Vec2>& profile, int sides, float roughness, float shade) {
    // A single draw whatever the number of sides or rings, so a coarse lump leaves `random` where
    // a fine one does.
    const int seed = random.Int(0, 1000);
    const auto corner = [&](int ring, int side) {
        const float turns = static_cast<float>(side % sides) + 0.5f * static_cast<float>(ring);
        const float angle = 2 * kPi * turns / static_cast<float>(sides);
        // The offset is looked up, not drawn, so facets that share a corner agree on it, and the
        // wrapped `side` closes the ring without a crack. Roughness 0.14 gives 0.86 to 1.14 of the
        // radius.
        const float radius = profile[ring].x * (1 + roughness * (2 * LatticeValue(seed + ring, side % sides) - 1));
        return Vec3{radius * std::cos(angle), profile[ring].y, radius * std::sin(angle)};
    };
    const Color tint = color;
    for (int ring = 0; ring + 1 < Count(profile); ++ring) {
        const float low = 1 - static_cast<float>(ring + 1) / static_cast<float>(Count(profile) - 1);
        for (int side = 0; side < sides; ++side) {
            color = tint.Scaled(1 - shade * low - 0.08f * LatticeValue(seed + side, ring));
            if (profile[ring].x > 0) Triangle(corner(ring, side), corner(ring + 1, side), corner(ring, side + 1));
            if (profile[ring + 1].x > 0)
                Triangle(corner(ring, side + 1), corner(ring + 1, side), corner(ring + 1, side + 1));
        }
    }
    color = tint;
}

void Painter::Translucent(std::size_t first) {
    // A level normal tilts up by about 39 degrees; one that points straight down stays so.
    for (Vertex& vertex : VerticesFrom(first)) vertex.normal = Normalized(vertex.normal + kUp * 0.8f);
}

void Painter::Band(const Place& from, const Place& to, Vec2 edges, Color left, Color right) {
    const std::size_t first = VertexCount();
    color = left;
    Sweep(from, to, {{edges.x, 0}, {edges.y, 0}});
    // `Sweep` adds one quad here, left edge first, so its last two vertices are the right edge.
    for (Vertex& vertex : VerticesFrom(first + 2)) vertex.color = right;
}

void Painter::Sweep(const Place& from, const Place& to, std::initializer_list<Vec2> section, float side) {
    for (const Vec2* point = section.begin(); point + 1 < section.end(); ++point) {
        Vec3 left{point[0].x * side, point[0].y, 0}, right{point[1].x * side, point[1].y, 0};
        // Mirroring reverses the order: 1 to 3 becomes -1 to -3. Swapping the ends keeps the strip
        // facing the same way.
        if (side < 0) std::swap(left, right);
        Quad(from.Point(left), to.Point(left), to.Point(right), from.Point(right));
    }
}

void Painter::Mark(const Place& centre, Vec2 size) {
    const auto at = At(centre);
    Plane(kUp * kMarkLift, size);
}

Mesh Painter::Finished() {
    Mesh mesh = Build();
    for (int sub = 0; sub < Count(mesh.subMeshes); ++sub) {
        const float tile = TileSize(static_cast<Surface>(sub));
        const Mesh::SubMesh range = mesh.Sub(sub);
        // Surfaces without a tile size keep their own `uv`. With a tile of 4, a vertex at x 10, z
        // 6 gets (2.5, 1.5), so separate pieces of ground join without a seam.
        for (int i = range.first; i < range.first + range.count && tile > 0; ++i) {
            Vertex& vertex = mesh.vertices[mesh.indices[i]];
            vertex.uv = Vec2{vertex.position.x, vertex.position.z} / tile;
        }
    }
    return mesh;
}

} // namespace ruvo::art
