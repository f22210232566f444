#pragma once

#include <initializer_list>

#include "art/MeshBuilder.h"
#include "art/world/WorldLayout.h"
#include "art/world/draw/FacadeAtlas.h"
#include "art/world/draw/Surfaces.h"
#include "engine/core/Random.h"

namespace ruvo::art {

/// x and z of the corners of a floor plan, anticlockwise on the map.
using Plan = std::vector<Vec2>;
/// With its corners cut off by `chamfer` metres.
Plan RectanglePlan(Vec2 size, float chamfer = 0, Vec2 centre = {});
Plan RoundPlan(Vec2 size, int sides);

/// A mesh builder that knows the world's surfaces and the shapes of buildings, plants and roads.
class Painter : public MeshBuilder {
public:
    /// Everything is drawn twice: finely for near, and coarsely for far and for shadows.
    bool fine = true;
    /// Coarser still, for copies seen so far off that only their outline counts. Never set when `fine` is.
    bool distant = false;
    /// For what both versions show; draw from it in the same way whatever `fine` is.
    RandomStream random;
    /// For what only the fine version shows.
    RandomStream trim;
    /// In a terrace, the height below which side and back walls are hidden and so left out.
    float partyWall = 0;
    /// Plain colours share the walls' material, which saves a far building a draw call.
    bool plainAsWall = false;
    /// Where the boxes told to `Overhang` are kept, in the world's axes; none are kept while it is null.
    std::vector<Volume>* overhangs = nullptr;

    template <class List>
    auto Pick(const List& list) {
        return list[random.Index(std::size(list))];
    }
    Scope At(const Place& place, float scale = 1) { return Push(place.position, place.Rotation(), kOne * scale); }
    Scope Turned(float yaw, Vec3 position = {}) { return At({position, yaw}); }

    // Brushes

    void Use(Surface surface, Color tint = kWhite);
    void Paint(Color tint);
    void Paint(std::uint32_t rgb) { Paint(Color::Hex(rgb)); }
    /// Lit at night.
    void Glow(std::uint32_t rgb);

    // Buildings

    /// Something drawn high enough for a car to pass under, which should still block the view through it: a box
    /// round it, in the present axes.
    void Overhang(Vec3 centre, Vec3 size);
    /// A box that stands on `base`, without a bottom.
    void Post(Vec3 base, Vec3 size) { Box(base + kUp * (size.y / 2), size, false); }
    void TwoSided(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A thin three-sided bar.
    void Rod(Vec3 from, Vec3 to, float radius) { Cylinder(from, to, radius, radius, 3, false); }
    /// One stretch of a facade, `storeys` high, on any four corners.
    void Panel(Facade facade, Vec3 bottomLeft, Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, int storeys = 1);
    /// Walls round a plan; returns the height of their top.
    float Storeys(const Plan& plan, float base, int count, Facade facade, Color tint);
    void Lid(const Plan& plan, float height);
    /// A flat roof with a rim that juts out.
    void Cornice(const Plan& plan, float base, float height, float jut);
    /// The ridge runs along x; the ends slope in by `hip` metres, or are gables of the colour `wall`.
    void PitchedRoof(Vec3 base, Vec3 size, float hip, Color roof, Color wall);
    /// A picture from the sign atlas that faces +z.
    void Sign(UvRect picture, Vec3 centre, Vec2 size);

    // Nature

    /// A faceted lump, darker underneath: foliage or rock.
    void Lump(Vec3 centre, Vec3 radii, int sides, int rings, float roughness = 0.14f);
    /// A faceted, uneven solid from a climbing profile of (radius, y).
    void Crag(const std::vector<Vec2>& profile, int sides, float roughness, float shade = 0.3f);

    /// Bends the normals of what was added since `first` towards the sky, so that leaves and cloth stay bright.
    void Translucent(std::size_t first = 0);

    // Roads

    /// Draws a cross-section of (right, up), listed from left to right, from one place to the next. A `side` of -1
    /// mirrors it.
    void Sweep(const Place& from, const Place& to, std::initializer_list<Vec2> section, float side = 1);
    /// A level band whose colour runs from one shade on its left to another on its right.
    void Band(const Place& from, const Place& to, Vec2 edges, Color left, Color right);
    /// A level rectangle, just above the ground.
    void Mark(const Place& centre, Vec2 size);

    /// Builds the mesh, with the level surfaces' textures laid out by world position.
    Mesh Finished();
};

} // namespace ruvo::art
