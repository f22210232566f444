#pragma once

#include "engine/core/Component.h"

namespace ruvo {

/// The end panel's button: back to the menu after a league or versus race, else back to the ride.
class GP_EndGame_Button : public Component {
public:
    void OnClick();
};

} // namespace ruvo
