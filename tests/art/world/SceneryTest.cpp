/*
 * Builds the real scenery of every track and of the city and checks what ends up in the scene. The
 * fixture shows one region under a root object, and its tests then search that root for mesh
 * renderers and instanced copies, so they see the same meshes and bounds as the renderer. The
 * tests after it need no scene search: they check the city's overhangs against its solid boxes,
 * and the height of the land against each track.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "art/world/city/CityRegion.h"
#include "art/world/draw/Surfaces.h"
#include "art/world/land/Land.h"
#include "art/world/layout/WorldMap.h"
#include "art/world/track/TrackRegion.h"
#include "engine/core/Run.h"

namespace ruvo::art {
namespace {

/// The city follows the tracks.
class RegionScenery : public testing::TestWithParam<int> {
protected:
    RegionScenery() {
        // The region is a temporary that ends with this statement. From here on the tests see only
        // what Show has put under the root.
        const bool city = GetParam() == kTrackCount;
        (city ? CityRegion(Map().city, World().city).scenery : TrackScenery(Map().tracks[GetParam()])).Show(root_);
    }

    /// The places of the region's centre lines.
    std::vector<Place> CentreLines() const {
        std::vector<Place> places;
        const auto add = [&places](const RoadLine& line) {
            for (int i = 0; i < line.Segments(); ++i) places.push_back(line.Sample(i));
        };
        if (GetParam() < kTrackCount) add(Map().tracks[GetParam()].line);
        for (const CityRoad& road : Map().city.Roads()) {
            if (GetParam() == kTrackCount) add(road.line);
        }
        return places;
    }

    // Members are initialised in the order of their declaration, so the Run exists before
    // Object::Make is called and outlasts the reference to the root.
    ruvo::Run run_;
    Object& root_ = Object::Make("Scenery");
};

// A mesh that outgrows its bounds vanishes while it is still in view.
TEST_P(RegionScenery, MeshesKeepWithinTheBoundsThatTheyPromise) {
    // The assertion inside returns from this lambda only: a vertex that is not finite ends the
    // check of its own mesh, and the caller goes on to the next.
    const auto check = [](const MeshSource& source, const std::string& name) {
        const Bounds promised = source.LocalBounds();
        float overshoot = 0;
        for (const Vertex& vertex : source.Get()->vertices) {
            ASSERT_TRUE(IsFinite(vertex.position) && IsFinite(vertex.normal)) << name;
            // Vertices at or below the floor of the promised box do not count, so a mesh may reach
            // down below its bounds.
            if (vertex.position.y > promised.min.y) overshoot = Max(overshoot, promised.DistanceTo(vertex.position));
        }
        EXPECT_LT(overshoot, 1) << name << " at " << promised.Center().x << ", " << promised.Center().z;
    };
    for (const MeshRenderer* chunk : root_.AllInChildren<MeshRenderer>()) check(chunk->Source(), "chunk");
    for (const MeshInstances* copies : root_.AllInChildren<MeshInstances>())
        check(copies->Source(), copies->Owner().name);
}

using Edge = std::tuple<float, float, float, float, float, float>;

/// The edges that only one triangle of the sub-mesh has: its rim, and any crack.
std::set<Edge> OpenEdges(const Mesh& mesh, int subMesh) {
    // Neighbouring triangles walk their common edge in opposite directions. Putting the smaller
    // end first gives both the same key.
    const auto key = [](Vec3 a, Vec3 b) {
        const std::tuple first(a.x, a.y, a.z), second(b.x, b.y, b.z);
        return first < second ? std::tuple_cat(first, second) : std::tuple_cat(second, first);
    };
    // Counts by position, not by index, so vertices that are doubled for their normals still meet.
    // Positions must match exactly. A square of two triangles has six sides: the diagonal is
    // counted twice, and the four outer edges stay open.
    std::map<Edge, int> uses;
    const Mesh::SubMesh range = mesh.Sub(subMesh);
    for (int i = range.first; i < range.first + range.count; i += 3) {
        for (int corner = 0; corner < 3; ++corner) {
            ++uses[key(mesh.vertices[mesh.indices[i + corner]].position,
                       mesh.vertices[mesh.indices[i + (corner + 1) % 3]].position)];
        }
    }
    std::set<Edge> open;
    for (const auto& [edge, count] : uses) {
        if (count == 1) open.insert(edge);
    }
    return open;
}

// Far land is drawn with larger cells. If its rim or an inner seam left out a corner that the finer cells beside it
// have, the sky would show through the crack.
TEST_P(RegionScenery, FarLandHasTheRimOfNearLandAndNoCracks) {
    constexpr int kGround = static_cast<int>(Surface::Ground);
    int fineCorners = 0, coarseCorners = 0;
    for (const MeshRenderer* chunk : root_.AllInChildren<MeshRenderer>()) {
        if (chunk->castShadows || chunk->lods.empty()) continue;
        const Mesh &fine = *chunk->Source().Get(), &coarse = *chunk->lods[0].mesh.Get();
        // The number of sub-meshes is tested first, because Sub may be asked only for one that
        // exists.
        if (fine.SubMeshCount() <= kGround || fine.Sub(kGround).count == 0) continue;
        fineCorners += fine.Sub(kGround).count;
        coarseCorners += coarse.Sub(kGround).count;
        ASSERT_EQ(OpenEdges(coarse, kGround), OpenEdges(fine, kGround))
            << "at " << chunk->Source().LocalBounds().Center().x << ", " << chunk->Source().LocalBounds().Center().z;
    }
    // Also fails if no chunk was compared at all, since 0 is not less than 0.
    EXPECT_LT(coarseCorners, fineCorners);
}

TEST_P(RegionScenery, NoPlantOrPostStandsOnTheRoad) {
    const std::vector<Place> road = CentreLines();
    const float half = GetParam() < kTrackCount ? kTrackWall : kRoadHalf;
    for (const MeshInstances* copies : root_.AllInChildren<MeshInstances>()) {
        for (const MeshInstances::Instance& copy : copies->Instances()) {
            // The fourth column of the matrix is the translation, which is where the copy stands.
            const Vec3 foot = copy.matrix.Column(3);
            const auto under = [&](const Place& place) {
                // Heights are left out, so a plant on a bank above the road is caught too. Each
                // sampled place clears a circle of half the road's width.
                return LengthSquared(Flat(place.position - foot)) < half * half;
            };
            ASSERT_TRUE(std::none_of(road.begin(), road.end(), under))
                << copies->Owner().name << " at " << foot.x << ", " << foot.z;
        }
    }
}

// Range leaves out its end, so the last value is kTrackCount, which stands for the city.
INSTANTIATE_TEST_SUITE_P(All, RegionScenery, testing::Range(0, kTrackCount + 1));

/// How far the point lies outside the box, along its own axes; 0 within it.
float Outside(const Volume& box, Vec3 point) {
    const Vec3 way = point - box.centre.position;
    // Height is taken straight from the world's y, so the box may be turned about the vertical but
    // not tilted.
    const Vec3 local{Dot(way, box.centre.Right()), way.y, Dot(way, box.centre.Forward())};
    // For a box of size 4, 2, 4 and a local point 5, 0, 6, this leaves 3, 0, 4, so the distance is
    // 5. The negative height is raised to 0.
    const Vec3 beyond = Max(Vec3{std::abs(local.x), std::abs(local.y), std::abs(local.z)} - box.size / 2, Vec3{});
    return Length(beyond);
}

TEST(CityOverhangs, HangInFrontOfTheShopsOverACarsRoof) {
    ruvo::Run run;
    const CityRegion city(Map().city, World().city);
    ASSERT_GT(city.solids.overhangs.size(), 300u) << "the awnings of the terraces and the towers";
    for (const Volume& overhang : city.solids.overhangs) {
        const Vec3 centre = overhang.centre.position;
        // The lower edge must clear 2.3, measured from y = 0.
        ASSERT_GT(centre.y - overhang.size.y / 2, 2.3f) << centre.x << " " << centre.z;
        // In front of a house, against its wall: the back edge meets its plan, and the middle is clear of every solid.
        const Vec3 back = centre - overhang.centre.Forward() * (overhang.size.z / 2 + 0.05f);
        float touching = 1e9f, into = 1e9f;
        for (const Volume& solid : city.solids.boxes) {
            // The point lies 0.05 behind the awning's back edge and is moved to the height of the
            // solid's middle, so only the plan decides whether the awning meets a wall.
            touching = Min(touching, Outside(solid, Vec3{back.x, solid.centre.position.y, back.z}));
            // Here the true height counts: 0 would mean that the awning's middle is buried in a
            // solid.
            into = Min(into, Outside(solid, centre));
        }
        ASSERT_LT(touching, 0.3f) << centre.x << " " << centre.z;
        ASSERT_GT(into, 0) << centre.x << " " << centre.z;
    }
}

TEST(Land, NeverRisesThroughATrack) {
    for (const Track& track : Map().tracks) {
        const Land land(track.spec.land, track.origin, {&track.line});
        for (int i = 0; i < track.line.Segments(); ++i) {
            // Both walls and the centre line are tried, since land that slopes across the track
            // can be low in the middle and still break through at one side.
            for (float side : {-kTrackWall, 0.0f, kTrackWall}) {
                const Vec3 point = track.line.Sample(i).Point({side, 0, 0});
                ASSERT_LT(land.Height(OnMap(point)), point.y - 0.02f) << track.spec.name << " " << i;
            }
        }
    }
}

} // namespace
} // namespace ruvo::art
