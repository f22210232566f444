/*
 * Builds the meshes of small loose objects, each as a drawing routine handed to LooseMesh together
 * with its bounds. The street clutter shares one helper that spins a profile about the upright
 * axis, while the others draw their own shapes. The poster and the workshop door take their
 * measures from shared constants, so that they fit the hoarding and the opening.
 */
#include "art/world/props/LooseProps.h"

#include "art/world/draw/Scenery.h"
#include "art/world/draw/SignAtlas.h"

namespace ruvo::art {
namespace {

/// A body of revolution in two colours, which take turns from the bottom up.
Clutter Banded(std::vector<Vec2> profile, std::uint32_t first, std::uint32_t second) {
    // Needs at least two points, with the widest among the first two, since the radius is read
    // from those alone, and the last point the highest. The lambda copies the profile, so it does
    // not lean on this call's locals.
    const float radius = Max(profile[0].x, profile[1].x), height = profile.back().y;
    const auto draw = [=](Painter& p) {
        // The drum's five points make four bands: three up the side in turn, then a flat lid in
        // the second colour, because its last two points share a height.
        for (std::size_t band = 0; band + 1 < profile.size(); ++band) {
            p.Paint(band % 2 ? second : first);
            p.Lathe({profile[band], profile[band + 1]}, 8);
        }
        p.Disc({}, -kUp, profile[0].x, 8);
    };
    return {LooseMesh(draw, Bounds::Around(kUp * (height / 2), {2 * radius, height, 2 * radius})), radius, height};
}

} // namespace

std::vector<Clutter> ClutterKinds() {
    return {Banded({{0.3f, 0}, {0.36f, 0.85f}, {0.3f, 1.05f}, {0, 1.1f}}, 0x208858, 0x24282C),
            Banded({{0.36f, 0}, {0.22f, 0.4f}, {0.14f, 0.62f}, {0.03f, 0.95f}}, 0xFF6814, 0xFFFFFF),
            Banded({{0.38f, 0}, {0.38f, 0.4f}, {0.38f, 0.7f}, {0.38f, 1.1f}, {0, 1.1f}}, 0x2070D0, 0xE8E8E4)};
}

MeshSource CoinMesh() {
    const auto draw = [](Painter& p) {
        p.color = Color::Hex(0xFFC21C);
        p.finish = Finish::Of(0.7f, 0.3f, 0.35f);
        const auto upright = p.Push({}, Quat::FromEuler(90, 0, 0));
        p.Torus({}, 0.68f, 0.24f, 16, 4);
        p.color = Color::Hex(0xF09A10);
        p.Cylinder(kUp * -0.05f, kUp * 0.05f, 0.66f, 0.66f, 16);
        Plan star = RoundPlan({1, 1}, 10);
        // Pulling in every second one of the ten corners leaves a star of five points. At 0.1
        // either way it stands 0.05 proud of the disc.
        for (std::size_t i = 0; i < star.size(); i += 2) star[i] *= 0.45f;
        p.color = Color::Hex(0xFFE070);
        p.Extrude(star, -0.1f, 0.1f, true);
    };
    return LooseMesh(draw, Bounds::Around({}, kOne * 1.7f));
}

MeshSource GemMesh() {
    const auto draw = [](Painter& p) {
        p.color = Color::Hex(0x38D8FF);
        p.finish = Finish::Of(0.9f, 0.2f, 0.4f);
        p.Crag({{0, -0.75f}, {0.75f, 0.2f}, {0.48f, 0.6f}, {0, 0.6f}}, 7, 0);
    };
    return LooseMesh(draw, Bounds::Around({}, kOne * 1.7f));
}

MeshSource SignalLampMesh() {
    return LooseMesh([](Painter& p) { p.Disc(kForward * 0.02f, kForward, 0.26f, 8); }, Bounds::Around({}, kOne * 0.6f));
}

MeshSource PosterMesh(int number) {
    return LooseMesh([number](Painter& p) { p.Sign(PosterPicture(number), kHoardingFace, kHoardingSize); },
                     Bounds::Around(kHoardingFace, {kHoardingSize.x, kHoardingSize.y, 0.1f}));
}

MeshSource WorkshopDoorMesh() {
    const Vec3 size{kWorkshopDoor.x / 2, kWorkshopDoor.y, 0.3f};
    const auto draw = [size](Painter& p) {
        constexpr std::uint32_t kPanels[] = {0xFFC400, 0xC8D0D8, 0xC8D0D8, 0x305878, 0xC8D0D8, 0xC8D0D8};
        const float height = size.y / std::size(kPanels);
        for (float base = 0; std::uint32_t panel : kPanels) {
            p.Paint(panel);
            // Each slab is 0.06 short of its share of 5.5 / 6, so the thinner dark core drawn
            // below shows as a seam.
            p.Post(kUp * base, {size.x - 0.06f, height - 0.06f, size.z});
            base += height;
        }
        p.Paint(0x242A38);
        p.Post({}, size * Vec3{1, 1, 0.5f});
    };
    return LooseMesh(draw, Bounds::Around(kUp * (size.y / 2), size));
}

} // namespace ruvo::art
