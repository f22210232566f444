#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The menu's panel for choosing a language. Its choice is stored, and takes effect at the next scene load.
class ChangeLanguage_StartGame : public Manager<ChangeLanguage_StartGame> {
public:
    Ref<Object> panel;
    Ref<ui::Image> enPanel, enIcon, faPanel, faIcon;
    int language = 0;
    bool offerAtStart = false; ///< a new player is asked before the tutorial begins

    void Initialize(int lan) { language = lan; }
    void ChangeLanguage(int lan) { language = lan; }
    /// Shows or hides the panel; the top bar does the opposite.
    void Do(bool con, int lan);
    bool IsOpen() const;
    void Sumbit() { Do(false, language); }
    void EnterToGame();
};

} // namespace ruvo
