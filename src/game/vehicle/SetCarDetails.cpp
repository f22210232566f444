/*
 * Turns on a car's parts from index lists and writes colours and textures into their materials.
 * Paint goes either into the material handles kept here or, through `OwnMaterial`, into one
 * renderer's material. `SetMaterials` replaces the handles and sets `isAI`, which later rim and
 * caliper calls read to decide whether to put the handles on the renderers. Interior and
 * steering-wheel changes meet in `PlaceSteeringWheel`, whose first run outside the menu also wires
 * up the driver's arms.
 */
#include "game/vehicle/SetCarDetails.h"

#include <utility>

#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/vehicle/CarPlate.h"
#include "game/vehicle/CharacterAnimController.h"
#include "game/vehicle/DriverArms.h"
#include "game/vehicle/FlyEffect.h"
#include "game/vehicle/Kovra_Camera.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/vehicle/LightsHandler.h"
#include "game/vehicle/SpoilerColor.h"

namespace ruvo {
namespace {

constexpr float kWindowAlpha = 0.7f, kAiWindowAlpha = 0.25f;
constexpr float kHolderHeight = 0.15f;
constexpr int kSteeringAnchorChild = 3;

/// Shows design `id` on every wheel, and hands each one's renderer to `dress`.
template <class Dress>
void ShowOnWheels(const SetCarDetails::WheelLists& wheels, int id, Dress dress) {
    for (const ObjectList* designs : wheels) {
        // A design missing from one wheel's list gives null here; that wheel stays undressed and
        // the loop goes on.
        Object* part = At(*designs, id);
        SetShown(part, true);
        if (auto* renderer = part ? part->GetInChildren<MeshRenderer>() : nullptr) dress(*renderer);
    }
}

/// The part takes an opponent slot's material.
void Adopt(MeshRenderer& part, const MaterialPtr& material) {
    part.SetMaterial(material);
    part.receiveShadows = false;
}

} // namespace

void SetCarDetails::StockParts() {
    // The member is emptied before the function runs, so the lists are filled once, and a call
    // back into `StockParts` from inside it does not start it again.
    if (stockParts) std::exchange(stockParts, {})();
}

SetCarDetails::WheelLists SetCarDetails::Rings() {
    StockParts();
    return {&ring1, &ring2, &ring3, &ring4};
}

SetCarDetails::WheelLists SetCarDetails::FakeRings() {
    StockParts();
    return {&fakeRings_1, &fakeRings_2, &fakeRings_3, &fakeRings_4};
}

SetCarDetails::WheelLists SetCarDetails::Brakes() {
    StockParts();
    return {&brake1, &brake2, &brake3, &brake4};
}

void SetCarDetails::OnStart() {
    if (!canPlay) return;
    SetShown(character, !GameManager::IsMenu());
    if (!GameManager::IsMenu()) HangBodyUnderHolder();
}

void SetCarDetails::HangBodyUnderHolder() {
    Object& body = bodyMesh->Owner();
    Object& holder = Object::Make(body.name + " Holder", body.Parent());
    // The holder is posed before the body goes under it, because moving it afterwards would carry
    // the body along.
    holder.SetPose(body.Position() + kUp * kHolderHeight, body.Rotation());
    body.SetParent(&holder);
}

void SetCarDetails::SetColor(int colorId) { baseColor->SetColor("_Color", DH::CommonColors(colorId)); }

void SetCarDetails::NET_SetColor(int colorId, TexturePtr occlusion) {
    Material& body = bodyMesh->OwnMaterial();
    body.SetColor("_Color", DH::CommonColors(colorId));
    body.SetTexture("_OcclusionMap", std::move(occlusion));
}

void SetCarDetails::Ai_SetColor(int colorId) {
    SetPoliceLight(GP::OnCops());
    baseColor->SetColor("_Color", GP::OnCops() ? kBlack : DH::CommonColors(colorId));
    baseColor->SetFloat("_OcclusionStrength", 0);
    // A draw of 75 gives 0.75; the float divisor keeps the fraction.
    baseColor->SetFloat("_Glossiness", CF::GetRandomValue(50, 100) / 100.0f);
}

void SetCarDetails::SetMaterials(MaterialPtr body, MaterialPtr ring, MaterialPtr brake, MaterialPtr spoiler,
                                 MaterialPtr windows) {
    baseColor = std::move(body);
    ringColor = std::move(ring);
    brakeColor = std::move(brake);
    spoilerColor = std::move(spoiler);
    windowsColor = std::move(windows);
    // Only the body is given its material here. The rims, calipers and window get theirs when
    // their own setters run.
    bodyMesh->SetMaterial(baseColor);
    isAI = true;
}

void SetCarDetails::SetRing(int id, int colorId) {
    ShowOnWheels(Rings(), id, [this](MeshRenderer& rim) {
        if (isAI) Adopt(rim, ringColor);
    });
    ringColor->SetColor("_Color", DH::CommonColors_HDR(colorId));
}

void SetCarDetails::NET_SetRing(int id, int colorId) {
    ShowOnWheels(Rings(), id,
                 [colorId](MeshRenderer& rim) { rim.OwnMaterial().SetColor("_Color", DH::CommonColors_HDR(colorId)); });
}

void SetCarDetails::Ai_SetRing(int /*id*/, int colorId) {
    // One draw, bounded by the first wheel's list, serves all four wheels so that their rims
    // match; with six designs it falls between 0 and 5. Asking `FakeRings()` instead of reading
    // the member fills the list before it is counted.
    const int drawn = CF::GetRandomValue(0, Count(*FakeRings()[0]) - 1);
    ShowOnWheels(FakeRings(), drawn, [this](MeshRenderer& rim) { rim.SetMaterial(ringColor); });
    ShowAll(originalTire, false);
    ShowAll(loghme, false);
    ShowAll(fakeTire, true);
    ringColor->SetColor("_Color", DH::CommonColors(colorId));
}

void SetCarDetails::SetBrake(int id, int colorId) {
    ShowOnWheels(Brakes(), id, [this](MeshRenderer& caliper) {
        if (isAI) Adopt(caliper, brakeColor);
    });
    brakeColor->SetColor("_Color", DH::CommonColors_HDR(colorId));
}

void SetCarDetails::NET_SetBrake(int id, int colorId) {
    ShowOnWheels(Brakes(), id, [colorId](MeshRenderer& caliper) {
        caliper.OwnMaterial().SetColor("_Color", DH::CommonColors_HDR(colorId));
    });
}

void SetCarDetails::SetSpoiler(int id, int colorId) {
    StockParts();
    Object* spoiler = At(spoilers, id);
    if (!spoiler) return;
    spoiler->SetActive(true);
    if (isAI) {
        // Unlike rims and calipers, these parts are not given a shared material; `SetSpoilerColor`
        // paints them through their `SpoilerColor`.
        for (MeshRenderer* part : spoiler->AllInChildren<MeshRenderer>()) part->receiveShadows = false;
    }
    SetSpoilerColor(id, colorId);
}

void SetCarDetails::SetSpoilerColor(int id, int colorId) {
    StockParts();
    const Object* spoiler = At(spoilers, id);
    if (auto* painter = spoiler ? spoiler->Get<SpoilerColor>() : nullptr) painter->Do(DH::CommonColors(colorId));
}

void SetCarDetails::SetWindwos(int colorId) {
    windowsColor->SetColor("_Color", DH::CommonColors(colorId).WithAlpha(kWindowAlpha));
}

void SetCarDetails::NET_SetWindwos(int colorId) {
    window->Get<MeshRenderer>()->OwnMaterial().SetColor("_Color", DH::CommonColors(colorId).WithAlpha(kWindowAlpha));
}

void SetCarDetails::SetWindwos_AI(int colorId) {
    windowsColor->SetColor("_Color", DH::CommonColors(colorId).WithAlpha(kAiWindowAlpha));
    window->Get<MeshRenderer>()->SetMaterial(windowsColor);
}

void SetCarDetails::ApplyPattern(Material& body, TexturePtr pattern) {
    // Tested before the move, after which `pattern` can no longer be relied on. The flag is kept
    // for `ApplyPatternColor`.
    nullPattern_ = !pattern;
    body.SetTexture("_DiffuseTex", std::move(pattern));
    // Putting a pattern on later does not undo this clear colour, so a pattern-colour call has to
    // follow it. Made before the pattern, that call would still find `nullPattern_` set and write
    // clear again.
    if (nullPattern_) body.SetColor("_DiffuseColor", kClear);
}

void SetCarDetails::ApplyPatternColor(Material& body, int colorId) const {
    body.SetColor("_DiffuseColor", nullPattern_ ? kClear : DH::CommonColors(colorId));
}

void SetCarDetails::SetPatern(TexturePtr pattern) { ApplyPattern(*baseColor, std::move(pattern)); }
void SetCarDetails::SetPaternColor(int colorId) { ApplyPatternColor(*baseColor, colorId); }
void SetCarDetails::Net_SetPatern(TexturePtr pattern) { ApplyPattern(bodyMesh->OwnMaterial(), std::move(pattern)); }
void SetCarDetails::Net_SetPaternColor(int colorId) { ApplyPatternColor(bodyMesh->OwnMaterial(), colorId); }

void SetCarDetails::SetDecal(TexturePtr decal, int colorId) {
    baseColor->SetTexture("_2Decal", std::move(decal));
    baseColor->SetColor("_2DecalColor", DH::CommonColors(colorId));
}

void SetCarDetails::Net_ClearDecal() { bodyMesh->OwnMaterial().SetTexture("_2Decal", nullptr); }

void SetCarDetails::SetPoliceLight(bool on) { SetShown(policeLight, on); }

void SetCarDetails::SetCarPlate(const std::string& text) { plate->Do(ToUpper(text)); }

void SetCarDetails::SetCarLightColor(int colorId) {
    if (auto* lights = Owner().Get<LightsHandler>()) lights->ChangeLightscolor(colorId);
}

void SetCarDetails::SetCarLightActive(bool on) {
    if (auto* lights = Owner().Get<LightsHandler>()) lights->IsOn(on);
}

void SetCarDetails::SetFlyActive(bool on) {
    if (flyEffect) flyEffect->Do(on);
}

void SetCarDetails::SetInterior(int id, int /*colorId*/, bool ai) {
    StockParts();
    // An index outside the list keeps the previous choice: with four interiors, 7 leaves
    // `currentInterior` as it was, and that one is shown.
    if (InRange(interiors, id)) currentInterior = id;
    ShowOnly(interiors, currentInterior);
    PlaceSteeringWheel(ai);
}

void SetCarDetails::SetSteeringWheel(int id, int /*colorId*/, bool ai) {
    StockParts();
    if (InRange(steerings, id)) currentSteeringWheel = id;
    ShowOnly(steerings, currentSteeringWheel);
    PlaceSteeringWheel(ai);
}

Quat SetCarDetails::SteeringWheelXRotation() {
    StockParts();
    return interiors[currentInterior]->Child(kSteeringAnchorChild)->Rotation();
}

void SetCarDetails::PlaceSteeringWheel(bool ai) {
    // The empty anchor list marks the first run. Setup must not repeat, since `HoodCamera` moves
    // the driver from where he stands and the shifts would add up. It uses the interior current at
    // that moment, so a later change of interior moves the wheel but not the driver.
    if (interiorsSteeringWheel_.empty()) SetUpSteeringWheelParent(ai);
    const Object& anchor = *interiorsSteeringWheel_[currentInterior];
    steeringWheelParent_->SetPose(anchor.Position(), anchor.Rotation());
}

void SetCarDetails::SetUpSteeringWheelParent(bool ai) {
    for (const Object* interior : interiors)
        interiorsSteeringWheel_.emplace_back(interior->Child(kSteeringAnchorChild));
    steeringWheelParent_ = steerings[0]->Parent();
    // In the menu only the anchors and the wheel's parent are set up; arms, controller and hood
    // camera are left alone.
    if (CF::SceneIndex(kMenuScene)) return;

    DriverArms& arms = *character->Get<DriverArms>();
    arms.right.target = steeringWheelParent_->Child(0);
    arms.left.target = steeringWheelParent_->Child(1);
    if (auto* controller = Owner().Get<Kovra_CarControllerV3>()) controller->SteeringWheel = steeringWheelParent_;
    HoodCamera(ai);
}

void SetCarDetails::HoodCamera(bool ai) {
    const Vec3 forward = Owner().Forward();
    const Vec3 between = interiorsSteeringWheel_[currentInterior]->Position() - interiorsSteeringWheel_[0]->Position();
    // The shift is the part of the anchor offset that lies along the car's forward axis, measured
    // from interior 0, which itself gives zero. An anchor 0.2 m ahead and 0.1 m aside moves the
    // driver 0.2 m; `abs` makes the move forward whatever the offset's sign.
    character->SetPosition(character->Position() + forward * std::abs(Dot(between, forward)));

    const SpawnCar* spawner = SpawnCar::ins();
    // With `ai` set the driver has still been shifted; only the camera is skipped.
    if (ai || !spawner || !spawner->cam) return;
    spawner->cam->SetHoodCamera(character->Get<CharacterAnimController>()->Head(), hoodCameraOffset);
}

} // namespace ruvo
