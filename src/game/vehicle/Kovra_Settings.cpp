/*
 * Loads the shared settings on first request, checks them, and answers two lookups: how the held
 * keys push an axis, and which ground entry belongs to a physics material.
 */
#include "game/vehicle/Kovra_Settings.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Json.h"

namespace ruvo {

Kovra_Settings& Kovra_Settings::Instance() {
    if (auto* loaded = FindService<Kovra_Settings>()) return *loaded;
    return InstallService<Kovra_Settings>(LoadAsset<Kovra_Settings>("KovraAssets/Kovra_Settings.json"));
}

float Kovra_Settings::Axis::Read() const {
    const Input& input = Input::Get();
    const auto pushed = [&input](const std::vector<Key>& keys) {
        return std::any_of(keys.begin(), keys.end(), [&input](Key key) { return input.Held(key); }) ? 1.0f : 0.0f;
    };
    // Keys held on both sides cancel to 0, and two keys on one side still count as 1.
    return input.typing ? 0 : pushed(positive) - pushed(negative);
}

void Kovra_Settings::Validate(JsonReader& reader) const {
    if (groundMaterials.empty()) reader.Fail("groundMaterials needs an entry");
    if (overrideFixedTimeStep && fixedTimeStep != Time::kStep)
        reader.Fail(Format("fixedTimeStep must be {}", Time::kStep));
}

const GroundMaterial& Kovra_Settings::Ground(const std::string& physicsMaterial) const {
    for (const GroundMaterial& ground : groundMaterials) {
        if (ground.groundMaterial == physicsMaterial) return ground;
    }
    // The fallback needs a non-empty list, which is why Validate rejects settings without ground
    // entries. Where a name occurs twice, the earlier entry wins.
    return groundMaterials.front();
}

} // namespace ruvo
