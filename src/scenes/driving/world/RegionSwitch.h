#pragma once

#include "art/world/draw/Scenery.h"

namespace ruvo::scenes {

/// Shows the scenery of the one region that the camera is in: each has a horizon of its own, which would stand in the
/// others' way. A region's scenery is planned when the camera first gets there.
class RegionSwitch final : public Component {
public:
    /// The regions' street lighting is put below it.
    Ref<Object> nightLamps;

    /// A square that reaches `half` metres from its middle.
    void Add(Vec3 middle, float half, std::function<art::Scenery()> plan);

    void OnAfterFrame() override;

private:
    struct Region {
        Vec3 middle;
        float half;
        std::function<art::Scenery()> plan;
        Ref<Object> scenery, lamps;
    };

    void Show(Region& region);

    std::vector<Region> regions_;
};

} // namespace ruvo::scenes
