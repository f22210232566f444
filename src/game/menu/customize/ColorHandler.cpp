/*
 * Drives the body material: its base colour, pattern and decal layers, occlusion map and
 * reflection. It also tints the car icons from the saved colours and ties a gloss slider to a
 * material. Buying comes from ColorTab, which calls back into Preview whenever the shown colour
 * changes. SetPatern notes whether there is a pattern and SetPaternColor relies on that note, so
 * the texture has to be set before its colour.
 */
#include "game/menu/customize/ColorHandler.h"

#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/playerdata/DH.h"

namespace ruvo {
namespace {

constexpr float kReflectionStrength = 0.25f;
constexpr float kMatt = 0.5f, kGlossy = 0.9f, kSliderRange = 100;

} // namespace

ColorHandler::ColorHandler() : ColorTab({&PD_Cars::carsColors, &Economy::ChangeColorPrice, &DH::CarColor}) {}

void ColorHandler::OnStart() {
    bodyMaterial->SetTexture("_ReflectionMap", Environment::Get().reflection);
    bodyMaterial->SetFloat("_ReflectionStrength", kReflectionStrength);
}

/// The material goes on to the road, where it must mirror the sky and not this room.
void ColorHandler::OnDestroy() { bodyMaterial->SetTexture("_ReflectionMap", nullptr); }

// The icon is tinted from the record and belongs to the driven car, whichever `carId` is shown.
// ColorTab::Submit ends here too, which is how a newly bought colour reaches the icon.
void ColorHandler::ResetCar(int carId) {
    ColorTab::ResetCar(carId);
    SetBodyImageColor();
}

void ColorHandler::Preview() { bodyMaterial->SetColor("_Color", DH::CommonColors(curColorId)); }

void ColorHandler::SetSelectedObjectPos(int id) {
    const ColorItem* swatch = At(colorItem, id);
    // With no swatch for the id, the null button makes MoveMarker hide the marker.
    MoveMarker(selectedObject, swatch ? &swatch->Owner() : nullptr);
}

void ColorHandler::SetPatern(TexturePtr pattern) {
    // Has to be read before the move below, which may leave `pattern` empty.
    nullPattern_ = !pattern;
    bodyMaterial->SetTexture("_DiffuseTex", std::move(pattern));
    if (nullPattern_) bodyMaterial->SetColor("_DiffuseColor", kClear);
}

void ColorHandler::SetPaternColor(int id) {
    bodyMaterial->SetColor("_DiffuseColor", nullPattern_ ? kClear : DH::CommonColors(id));
}

void ColorHandler::SetDecal(TexturePtr decal) { bodyMaterial->SetTexture("_2Decal", std::move(decal)); }

void ColorHandler::SetDecalColor(int id) { bodyMaterial->SetColor("_2DecalColor", DH::CommonColors(id)); }

void ColorHandler::SetCarAO(int id) { bodyMaterial->SetTexture("_OcclusionMap", At(AO_texture, id)); }

void ColorHandler::InitializeBodyImageColor() {
    for (int id = 0; id < Count(bodyColorIcons); ++id) TintIcon(id);
}

void ColorHandler::SetBodyImageColor() { TintIcon(DH::ins()->playerData.curCar); }

void ColorHandler::TintIcon(int carId) {
    if (ui::Image* icon = At(bodyColorIcons, carId)) icon->color = DH::CommonColors(DH::ins()->GetCarColor(carId));
}

void MattHandler::Initialize() {
    // The inverse of Do: a glossiness of 0.7 lies halfway between 0.5 and 0.9, so the slider
    // stands at 50, and Do turns 50 back into 0.7.
    slider->SetValue(InverseLerp(kMatt, kGlossy, mat->GetFloat("_Glossiness")) * kSliderRange);
}

void MattHandler::Do() { mat->SetFloat("_Glossiness", Lerp(kMatt, kGlossy, slider->Value() / kSliderRange)); }

} // namespace ruvo
