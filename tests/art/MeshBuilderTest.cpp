/*
 * Checks MeshBuilder by measuring finished meshes instead of comparing their vertices. The first
 * test builds solids of known volume, turned, stretched and also mirrored, and checks the enclosed
 * volume and the normals. The second follows slots through building and appending by counting the
 * indices in each sub-mesh.
 */
#include "art/MeshBuilder.h"

#include <gtest/gtest.h>

namespace ruvo::art {
namespace {

/// Positive only when the faces look outward, and right only when the surface is closed.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // Each triangle spans a signed tetrahedron with the origin. Over a closed surface the
        // parts outside the solid cancel, so it may lie anywhere.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool NormalsFollowFaces(const Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 face = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (int n = 0; n < 3; ++n) {
            // A smooth normal may lean away from its face, so it only has to lie on the same side.
            // A triangle without area fails too, since its product is 0.
            if (Dot(face, corner(n).normal) <= 0) return false;
        }
    }
    return true;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardAlsoInAMirror) {
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // The volumes are worked out by hand. The outline covers 2 + 2 = 4 and is extruded from 1 to
    // 3, which gives 8. The torus takes its 1 as the tube's thickness: 2 * pi² * 2 * 0.5² = pi².
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
    } solids[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({1, 2, 3}, {1, 2, 3});
         },
         6},
        {"rounded box",
         [](MeshBuilder& b) {
             // The sharp box holds 8; cutting 0.05² / 2 from twelve edges of length 2 takes away
             // 0.03.
             b.RoundedBox({1, 0, 0}, {2, 2, 2}, 0.05f);
         },
         7.97f},
        {"upright beam",
         [](MeshBuilder& b) {
             b.Beam({}, {0, 4, 0}, 0.5f, 1);
         },
         2},
        {"cylinder",
         [](MeshBuilder& b) {
             b.Cylinder({1, 1, 1}, {1, 1, -1}, 1, 1, 64);
         },
         2 * kPi},
        {"cone",
         [](MeshBuilder& b) {
             b.Cylinder({0, 3, 0}, {}, 1, 0, 64);
         },
         kPi},
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.Ellipsoid({0, 5, 0}, {1, 1, 3}, 64, 48);
         },
         4 * kPi},
        {"torus", [](MeshBuilder& b) { b.Torus({}, 2, 1, 64, 48); }, kPi * kPi},
        {"concave outline", [&](MeshBuilder& b) { b.Extrude(ell, 1, 3, true); }, 8},
        {"reversed outline",
         [&](MeshBuilder& b) {
             b.Extrude({ell.rbegin(), ell.rend()}, 1, 3, true);
         },
         8},
    };
    for (const auto& solid : solids) {
        for (const float side : {1.0f, -1.0f}) {
            MeshBuilder builder;
            // The stretch by 2 doubles every volume, while shift and turn leave it alone. A side
            // of -1 mirrors the solid, which would turn the faces inward if the builder did not
            // reverse their winding.
            const auto at = builder.Push({3, 0, 0}, Quat::FromEuler(10, 40, 0), {2 * side, 1, 1});
            solid.add(builder);
            const Mesh mesh = builder.Build();
            EXPECT_NEAR(VolumeOf(mesh), 2 * solid.volume, solid.volume * 0.02f) << solid.name << " " << side;
            EXPECT_TRUE(NormalsFollowFaces(mesh)) << solid.name << " " << side;
        }
    }
}

TEST(MeshBuilder, SlotsBecomeSubMeshesAndSurviveAppending) {
    MeshBuilder builder;
    builder.slot = 1;
    builder.Plane({}, {1, 1});
    builder.slot = 0;
    builder.Box({}, kOne);
    const Mesh part = builder.Build();

    builder.slot = 1;
    builder.Append(part);
    const Mesh whole = builder.Build();
    ASSERT_EQ(whole.SubMeshCount(), 3);
    // Appending in slot 1 moves the part's slots 0 and 1 to 1 and 2. The box has 6 faces of 2
    // triangles, so 36 indices, and the plane has 6. The 0 also shows that nothing stayed in the
    // builder after the first Build.
    EXPECT_EQ(std::tuple(whole.Sub(0).count, whole.Sub(1).count, whole.Sub(2).count), std::tuple(0, 36, 6));
}

} // namespace
} // namespace ruvo::art
