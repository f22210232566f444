/*
 * Accepts a model only if its index has a design that, under Google Play, is not regional.
 */
#include "scenes/cars/PlayableCars.h"

#include "art/cars/CarDesign.h"
#include "engine/core/Lists.h"
#include "game/store/CafePayment.h"

namespace ruvo::scenes {

bool IsPlayable(int model) {
    const auto& designs = art::cars::CarDesigns();
    return InRange(designs, model) && !(designs[model].regional && CafePayment::IsGooglePlay());
}

} // namespace ruvo::scenes
