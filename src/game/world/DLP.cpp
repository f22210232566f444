/*
 * Applies night and weather to a scene's lamps, materials and rain. Active reads the weather and
 * WeatherHandler reads the night flag, so sun or rain ends in the same road gloss whichever of the
 * two calls comes first.
 */
#include "game/world/DLP.h"

#include "engine/render/Material.h"

namespace ruvo {
namespace {

constexpr float kWetGloss = 0.5f;
constexpr float DryGloss(bool night) { return night ? 0.4f : 0.1f; }

} // namespace

void DLP::Active(bool con) {
    if (con == isNight) return;
    ShowAll(lenz, con);
    for (const MaterialPtr& windows : glass) windows->SetKeyword("_EMISSION", con);
    // Dry roads get 0.1 by day and 0.4 at night, while wet ones stay at 0.5.
    const float gloss = weather == Weather::sunny ? DryGloss(con) : kWetGloss;
    for (const MaterialPtr& surface : road) surface->SetFloat("_GlossMapScale", gloss);
    isNight = con;
}

void DLP::WeatherHandler(Weather w) {
    if (w == weather) return;
    // A weather that is neither rainy nor sunny leaves the roads as they are and only hides the
    // rain.
    if (w == Weather::rainy) RainyStuff();
    if (w == Weather::sunny) SetRoads(sunnyNormal, DryGloss(isNight));
    SetShown(rain, w == Weather::rainy);
    weather = w;
}

void DLP::RainyStuff() {
    SetRoads(rainyNormal, kWetGloss);
    SetShown(rain, true);
}

void DLP::Emission(float e) {
    for (const MaterialPtr& windows : glass) windows->SetColor("_EmissionColor", {e, e, e, e});
}

void DLP::Attmosphere(float a, float e) {
    if (!skyMaterial) return;
    skyMaterial->SetFloat("_AtmosphereThickness", a);
    // By day the exposure is fixed at 1 and `e` has no effect.
    skyMaterial->SetFloat("_Exposure", isNight ? e : 1);
}

void DLP::SetRoads(const TexturePtr& bumps, float gloss) {
    for (const MaterialPtr& surface : road) {
        surface->SetTexture("_BumpMap", bumps);
        surface->SetFloat("_GlossMapScale", gloss);
    }
}

} // namespace ruvo
