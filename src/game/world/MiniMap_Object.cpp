/*
 * Keeps a shared list that pairs world objects with copies of their interface images, and places
 * those copies on the controller's panel. Objects enter the list at their start and leave it when
 * destroyed, whether or not a controller exists. The controller's OnFrame therefore adopts the
 * images it finds and moves them to where the map camera sees their owners.
 */
#include "game/world/MiniMap_Object.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace ruvo {
namespace {

constexpr float kFarthestShown = 20'000'000;

struct MarkedObjects {
    std::vector<MiniMap_Object_Helper> all;
};

} // namespace

void MiniMap_Object::OnStart() {
    if (img) MiniMap_Object_Controller::Register(Owner(), *img);
}

void MiniMap_Object::OnDestroy() { MiniMap_Object_Controller::Remove(Owner()); }

std::vector<MiniMap_Object_Helper>& MiniMap_Object_Controller::objects() { return Service<MarkedObjects>().all; }

void MiniMap_Object_Controller::Register(Object& go, const ui::Image& img) {
    // The copy takes the image's look, sprite and size but gets no parent here, as there may be no
    // controller yet.
    const Vec2 size = ui::RectOf(img).place.size;
    Object& object = Object::Make(img.Owner().name);
    object.Add<ui::Rect>(ui::Center(0, 0, size.x, size.y));
    auto& copy = object.Add<ui::Image>(static_cast<const ui::ImageLook&>(img));
    copy.sprite = img.sprite;
    objects().push_back({copy, go});
}

void MiniMap_Object_Controller::Remove(const Object& go) {
    std::erase_if(objects(), [&go](const MiniMap_Object_Helper& entry) {
        if (entry.owner != &go) return false;
        // The image was made by Register and belongs to the entry, so it goes with it. Every entry
        // of the object is removed, even if it was registered twice.
        if (entry.icon) entry.icon->Owner().Destroy();
        return true;
    });
}

void MiniMap_Object_Controller::OnFrame() {
    if (!player || !mapCamera) return;
    for (const auto& [icon, owner] : objects()) {
        if (!icon || !owner) continue;
        const Vec3 away = owner->Position() - player->Position();
        icon->SetEnabled(Length(Vec2{away.x, away.y}) <= kFarthestShown);
        if (!icon->Enabled()) continue;
        // Covers both a new image and one that last hung under another controller's panel.
        if (icon->Owner().Parent() != &Owner()) icon->Owner().SetParent(&Owner(), false);
        // The camera counts upward and the interface downward.
        const Vec3 seen = mapCamera->WorldToViewport(owner->Position());
        ui::Place& place = ui::RectOf(*icon).place;
        // Both anchors get the same point, so the image keeps its size. A view position of (1.4,
        // 0.75) gives (1, 0.25): what lies outside the view sticks to the edge.
        place.anchorMin = place.anchorMax = {Clamp01(seen.x), 1 - Clamp01(seen.y)};
    }
}

} // namespace ruvo
