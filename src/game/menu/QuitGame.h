#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

/// The back key of the menu, and the question whether to leave the game.
class QuitGame : public Manager<QuitGame> {
public:
    Ref<Object> quitPanel;

    void QuitPanel(bool on);
    void Quit();

    void OnFrame() override;
};

} // namespace ruvo
