/*
 * Applies the tyre and rim blend-shape weights, the tyre's scale and the choice of rim on each
 * frame until `isDone` is set.
 */
#include "game/vehicle/TireProperties.h"

#include "engine/core/Lists.h"
#include "engine/render/MeshRenderer.h"

namespace ruvo {
namespace {

void Shape(MeshRenderer& renderer, std::initializer_list<float> weights) {
    int shape = 0;
    for (const float weight : weights) renderer.SetBlendShapeWeight(shape++, weight);
}

} // namespace

void TireProperties::OnFrame() {
    if (isDone) return;
    if (tire) {
        Shape(*tire, {height, width, line, txt});
        tire->Owner().SetLocalScale(kOne * scale);
    }
    for (int i = 0; i < Count(ring); ++i) {
        Shape(*ring[i], {height, width});
        // A `curTire` outside the list hides every rim.
        ring[i]->Owner().SetActive(i == curTire);
    }
}

} // namespace ruvo
