#pragma once

#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuShell.h"

namespace ruvo {
struct ModePanelSwitch;
}

namespace ruvo::scenes {

void BuildLeagueScreen(const MenuShell& shell);
void BuildVersusScreen(const MenuShell& shell);

/// The hidden page of an online mode, with its head and its fade. It leaves the garage in view.
Object& MakeModePage(const MenuShell& shell, ModePanelSwitch& fade, const std::string& name, const kit::Words& title,
                     kit::Action onBack);
/// Gives a start button the two states between which its search switches.
Animator& AddSearchStates(ui::Button& button, const std::string& searching, const std::string& idle);

} // namespace ruvo::scenes
