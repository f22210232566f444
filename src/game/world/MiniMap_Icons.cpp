/*
 * Lays an icon flat above its parent and keeps it within the round map. OnFrame first puts it back
 * at its true place and heading; OnAfterFrame then pulls it to the rim if it is too far out and,
 * with fixRot, turns it with the camera.
 */
#include "game/world/MiniMap_Icons.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Animator.h"
#include "game/gameplay/GameManager.h"

namespace ruvo {
namespace {

// With the camera at 501 and the icons at 500, the centre lies at 500.5, so an icon pulled towards
// it stays below the camera.
constexpr float kCentreBelowCamera = 0.5f;

/// Face up, with its top towards that heading.
Quat Lying(float yaw) { return Quat::FromEuler(90, yaw, 0); }

/// Its angles cannot tell yaw from roll when it looks straight down, but its right axis can.
float YawOfCamera(const Object& camera) { return std::atan2(-camera.Right().z, camera.Right().x) * kRadToDeg; }

} // namespace

void MiniMap_Icons::Cop(std::string_view anim) { PlayState(iconAnim, anim); }

void MiniMap_Icons::Visibility(bool con, float size) {
    Owner().SetActive(con);
    SetScale(size);
}

void MiniMap_Icons::SetScale(float size) { Owner().SetLocalScale({size, size, 0}); }

void MiniMap_Icons::SetIcon(TexturePtr sprite) {
    if (icon) icon->sprite = std::move(sprite);
}

void MiniMap_Icons::SetColor(Color color) {
    // The alpha of the given colour is ignored: an icon is always opaque.
    if (icon) icon->color = color.WithAlpha(1);
}

void MiniMap_Icons::OnStart() {
    if (GameManager::IsMenu()) return;
    if (auto* map = MiniMap::ins()) MinimapCam = map->cameraTransform;
    if (isCop) Cop("1");
}

void MiniMap_Icons::OnFrame() {
    if (const Object* parent = Owner().Parent())
        Owner().SetPose(Flat(parent->Position()) + kUp * height, Lying(parent->Euler().y));
}

void MiniMap_Icons::OnAfterFrame() {
    if (!MinimapCam) return;
    const Vec3 centre = MinimapCam->LocalPosition() - kUp * kCentreBelowCamera;
    TempV3 = Owner().Position() - centre;
    // An icon 660 m out comes back to 330 m in the same direction. Nothing is remembered, so it
    // leaves the rim as soon as its parent is near enough.
    if (Length(TempV3) > MinimapSize) Owner().SetPosition(centre + ClampLength(TempV3, MinimapSize));
    if (fixRot) Owner().SetRotation(Lying(YawOfCamera(*MinimapCam)));
}

} // namespace ruvo
