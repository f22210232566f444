/*
 * Writes one text on both plates and skips a plate that is not set.
 */
#include "game/vehicle/CarPlate.h"

#include "engine/render/SpriteRenderer.h"

namespace ruvo {

void CarPlate::Do(const std::string& text) {
    for (WorldText* plate : {front.Get(), back.Get()}) {
        if (plate) plate->text = text;
    }
}

} // namespace ruvo
