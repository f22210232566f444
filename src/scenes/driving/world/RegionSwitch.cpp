/*
 * Looks up the camera's region after each frame, has its scenery built on the first visit, and
 * leaves the last one shown while the camera is outside every square.
 */
#include "scenes/driving/world/RegionSwitch.h"

#include "engine/render/Camera.h"

namespace ruvo::scenes {

void RegionSwitch::Add(Vec3 middle, float half, std::function<art::Scenery()> plan) {
    regions_.push_back({middle, half, std::move(plan), nullptr, nullptr});
}

void RegionSwitch::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Where squares overlap, the region added first wins.
    for (Region& region : regions_) {
        const Vec3 way = camera->Owner().Position() - region.middle;
        if (Max(std::abs(way.x), std::abs(way.z)) > region.half) continue;
        if (!IsShown(region.scenery)) Show(region);
        return;
    }
}

void RegionSwitch::Show(Region& region) {
    if (!region.scenery) {
        art::Scenery scenery = region.plan();
        // Scenery and lamps start inactive; the loop below shows them as it hides the others.
        region.scenery = Owner().AddChild("Scenery", false);
        scenery.Show(*region.scenery);
        region.lamps = nightLamps->AddChild("Lamps", false);
        region.lamps->Add<LampField>().lamps = std::move(scenery.lamps);
    }
    for (Region& other : regions_) {
        SetShown(other.scenery, &other == &region);
        SetShown(other.lamps, &other == &region);
    }
}

} // namespace ruvo::scenes
