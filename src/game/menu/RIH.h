#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// "Resource info handler": the top bar itself. It sits on the bar's object.
class RIH : public Manager<RIH> {
public:
    /// "1" slides the bar away, "2" brings it back.
    Ref<Animator> coinPanelAnim;

    void Active(bool on);
    /// With `restart` a state that is already playing goes on; without, it begins again.
    void Anim(std::string_view name, bool restart);
    /// Opens the shop on that tab.
    void OpenPanel(int id);
};

} // namespace ruvo
