#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The eye beside a password field.
class ShowHidePass : public Component {
public:
    Ref<ui::Button> btn;
    Ref<ui::TextField> input;
    std::array<Ref<Object>, 2> sprites; ///< the icon while the text is readable, and while it is masked
    bool con = true;                    ///< the next click reveals
    bool interactable = true;

    void Click();
    /// Masks the field; `c` says whether the eye can still be used.
    void DeactiveButton(bool c);

private:
    void Reveal(bool readable);
};

} // namespace ruvo
