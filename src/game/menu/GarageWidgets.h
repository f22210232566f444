#pragma once

#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// Switches on the first `count` of a row of marks, and the rest off.
inline void ShowFirst(const ObjectList& marks, int count) {
    for (int i = 0; i < Count(marks); ++i) SetShown(marks[i], i < count);
}

/// The row of buttons from which the tuning and the customisation screen choose a line or a tab.
struct MainButtons {
    /// "1" on the chosen one, "2" on the others.
    std::vector<Ref<Animator>> mainButtons;
    /// Dimmed but for the chosen one.
    std::vector<Ref<ui::Image>> mainButtonsImage;
    int curMainButtonId = 0;
    int lastMainButtonId = -1; ///< -1 makes the next choice count even when it is the same

protected:
    void Choose(int id);
};

} // namespace ruvo
