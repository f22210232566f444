/*
 * Helpers that set up objects of a scene from lists or from their own object. Two wait for
 * `isStart` and then act in the next `OnFrame`, one acts in `OnStart`, and `SetPosition` runs when
 * called.
 */
#include "game/world/authoring/SceneHelpers.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "game/menu/customize/Acc_Item.h"

namespace ruvo {
namespace {

ui::Image* ImageOfChild(const Component& item, int index) {
    const Object* child = item.Owner().Child(index);
    return child ? child->Get<ui::Image>() : nullptr;
}

} // namespace

void SnapToTrain::SetPosition() {
    constexpr float kAbove = 10, kReach = 10000;
    for (Object* object : lists) {
        if (!object) continue;
        // The ray starts 10 units up the object's own axis, so an object sunk less than that into
        // the ground still meets the surface. On a miss it stays where it is.
        const auto hit = Physics::Raycast(object->Position() + object->Up() * kAbove, -object->Up(), kReach, mask);
        if (hit) object->SetPosition(hit->point + kUp * offsetY);
    }
}

void Ediiiiiiiiiiiiit::OnStart() {
    for (int i = 0; temp && i < Count(pos); ++i) {
        Object *place = pos[i], *wheel = At(prefab, i);
        // A gap on either side skips that pair alone; later pairs keep their shared index.
        if (!place || !wheel) continue;
        wheel->SetPose(place->Position(), place->Rotation());
        wheel->SetParent(place);
        wheel->name = "Wheels";
    }
}

void RemoveColliderHelper::OnFrame() {
    // Reading the flag also clears it, so one request makes one copy. It is spent even when the
    // collider or the parent is missing.
    if (!std::exchange(isStart, false)) return;
    const auto* own = Owner().Get<BoxCollider>();
    if (!own || !Owner().Parent()) return;
    auto& copy = Owner().Parent()->Add<BoxCollider>(own->size, own->center);
    copy.material = own->material;
    copy.isTrigger = own->isTrigger;
}

void CopyCustomizeDataHeler::OnFrame() {
    if (!std::exchange(isStart, false)) return;
    for (int i = 0; i < Count(orginal); ++i) {
        Acc_Item *from = orginal[i], *to = At(New, i);
        if (!from || !to) continue;
        to->id = from->id;
        to->type = from->type;
        to->classes = from->classes;
        // The picture is child 0 of the source but child 1 of the target.
        ui::Image *source = ImageOfChild(*from, 0), *target = ImageOfChild(*to, 1);
        if (needImage && source && target) target->sprite = source->sprite;
    }
}

} // namespace ruvo
