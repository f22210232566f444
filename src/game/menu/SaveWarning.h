#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The line that stays on screen, over every panel and beside any message, while progress cannot be saved. Until the
/// game has started the loading screen says it instead.
class SaveWarning : public Manager<SaveWarning> {
public:
    Ref<Object> panel;
    Ref<ui::Text> text;

    void OnFrame() override;
    /// Closing the window with unsaved progress asks first, once: in the menu's question whether to quit, elsewhere in
    /// a message. False when it may close at once.
    static bool HoldClose();

private:
    bool closeAsked_ = false;
};

} // namespace ruvo
