#pragma once

#include "engine/core/Object.h"

namespace ruvo {

class MeshRenderer;

/// Paints one spoiler design.
class SpoilerColor final : public Component {
public:
    std::vector<Ref<MeshRenderer>> mesh;     ///< the painted parts
    std::vector<Ref<MeshRenderer>> noneMesh; ///< the parts kept black

    void Do(Color color);
};

} // namespace ruvo
