#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class MeshRenderer;

/// Shapes the tyre and the rims of one wheel model in every frame, until the designer marks it done.
class TireProperties final : public Component {
public:
    bool isDone = false;
    float height = 0, width = 0, line = 0, txt = 0; ///< blend-shape weights, 0..100
    float scale = 1;
    int curTire = 0; ///< the rim to show
    Ref<MeshRenderer> tire;
    std::vector<Ref<MeshRenderer>> ring;

    void OnFrame() override;
};

} // namespace ruvo
