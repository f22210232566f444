#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The menu's label of the kilometres driven.
class KM : public Manager<KM> {
public:
    Ref<ui::Text> kmText;

    void Inite(double _km);
};

} // namespace ruvo
