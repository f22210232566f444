/*
 * Stores material properties in small tables searched by name, and falls back on shared default
 * tables when a material has no value of its own. The factories write only what differs from those
 * defaults. Every setter goes through `Store`, whose answer is added to the version, so a holder
 * can compare versions to notice a change. Named materials live in a library that is filled on
 * demand.
 */
#include "engine/render/Material.h"

#include <map>
#include <utility>

#include "engine/core/Service.h"

namespace ruvo {
namespace {

constexpr std::pair<std::string_view, float> kDefaultFloats[] = {
    {"_Glossiness", 0.2f}, {"_GlossMapScale", 1},           {"_EmissionStrength", 1},
    {"_EMISSION", 1},      {"_ReflectionStrength", 0.25f},  {"_OcclusionStrength", 1},
    {"_SunSize", 0.05f},   {"_AtmosphereThickness", 0.78f}, {"_Exposure", 1},
    {"_Density", 0.5f}};
constexpr std::pair<std::string_view, Color> kDefaultColors[] = {
    {"_EmissionColor", kBlack}, {"_DiffuseColor", kClear}, {"_2DecalColor", kWhite}};

struct MaterialLibrary {
    std::map<std::string, MaterialPtr, std::less<>> byName;
};

template <class Table, class T>
T Lookup(const Table& table, std::string_view property, T fallback) {
    // A linear search; the first match wins, so a table must hold each name once, as `Store` sees
    // to.
    for (const auto& [key, value] : table) {
        if (key == property) return value;
    }
    return fallback;
}

/// Returns whether that changed anything.
template <class Table, class T>
bool Store(Table& table, std::string_view property, T newValue) {
    for (auto& [key, value] : table) {
        // `exchange` writes the new value and hands back the old one, so setting an equal value
        // reports no change.
        if (key == property) return std::exchange(value, newValue) != newValue;
    }
    table.emplace_back(property, std::move(newValue));
    // A first entry counts as a change, even if it equals the default.
    return true;
}

} // namespace

MaterialPtr Material::Make(Shading shading, Color color, Blend blend) {
    auto material = std::make_shared<Material>();
    material->shading = shading;
    // Glass is always alpha blended, whatever the caller passed.
    material->blend = shading == Shading::Glass ? Blend::Alpha : blend;
    material->SetColor("_Color", color);
    if (shading == Shading::CarPaint) material->SetFloat("_Glossiness", 0.8f);
    if (shading == Shading::Glass || shading == Shading::Water) material->SetFloat("_Glossiness", 0.95f);
    // Starts dry; the default of 1 would be wet.
    if (shading == Shading::Road) material->SetFloat("_GlossMapScale", 0.1f);
    return material;
}

MaterialPtr Material::Lit(Color color, float gloss, float metallic) {
    MaterialPtr material = Make(Shading::Lit, color);
    material->SetFloat("_Glossiness", gloss);
    material->SetFloat("_Metallic", metallic);
    return material;
}

MaterialPtr Material::ByVertex() {
    // Gloss and metal at 1 and white emission replace the defaults of 0.2, 0 and black, which
    // would dim or cancel a product with the vertices' values.
    MaterialPtr material = Lit(kWhite, 1, 1);
    material->SetColor("_EmissionColor", kWhite);
    material->SetFloat("_EmissionStrength", 2);
    return material;
}

MaterialPtr Material::Shared(std::string_view name, const std::function<MaterialPtr()>& make) {
    auto& library = Service<MaterialLibrary>().byName;
    if (const auto found = library.find(name); found != library.end()) return found->second;
    // The entry is added only after `make` returns, so `make` may ask for other shared materials,
    // but not for this same name. It must not return null, as the result is named at once.
    MaterialPtr material = make();
    material->name = name;
    return library[material->name] = material;
}

float Material::GetFloat(std::string_view property) const {
    // The material's own value comes first, then the default table, then 0.
    return Lookup(floats_, property, Lookup(kDefaultFloats, property, 0.0f));
}

Color Material::GetColor(std::string_view property) const {
    return Lookup(colors_, property, Lookup(kDefaultColors, property, kWhite));
}

TexturePtr Material::GetTexture(std::string_view property) const { return Lookup(textures_, property, TexturePtr{}); }

void Material::SetFloat(std::string_view property, float value) { version_ += Store(floats_, property, value); }

void Material::SetColor(std::string_view property, Color value) { version_ += Store(colors_, property, value); }

void Material::SetTexture(std::string_view property, TexturePtr value) {
    version_ += Store(textures_, property, std::move(value));
}

} // namespace ruvo
