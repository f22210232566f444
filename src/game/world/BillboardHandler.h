#pragma once

#include "engine/core/ObjectList.h"

namespace ruvo {

/// Shows one of a billboard's faces after another, at random.
class BillboardHandler final : public Component {
public:
    ObjectList bills;
    int wait = 0; ///< seconds for each face, drawn once
    int rand = 0; ///< the face on show

    void OnStart() override;

private:
    Routine Do();
};

} // namespace ruvo
