#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The back key of the menu, and the question whether to leave the game.
class QuitGame : public Manager<QuitGame> {
public:
    Ref<Object> quitPanel;
    /// Shown in the question while progress cannot be saved.
    Ref<ui::Text> unsavedTxt;

    void QuitPanel(bool on);
    void Quit();

    void OnFrame() override;
};

} // namespace ruvo
