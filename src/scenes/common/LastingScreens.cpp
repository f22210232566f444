#include "scenes/common/LastingScreens.h"

#include "engine/ui/Text.h"
#include "game/menu/ContactHandler.h"
#include "game/menu/SmallComponents.h"
#include "scenes/tutorial/Hints.h"

namespace ruvo::scenes {

void BuildLastingScreens(Object& lastingRoot) {
    Object& screens = lastingRoot.AddChild("LastingScreens");
    screens.Add<ContactHandler>();
    screens.Add<ChangeScene>();
    BuildLoadingScreen(screens);
    BuildTopBar(screens);
    BuildConfirmDialog(screens);
    BuildHints(screens);

    // A scene's labels are made anew in the current language; these outlive a change of it.
    auto& directions = screens.Add<AllTextHandler>();
    for (ui::Text* text : screens.AllInChildren<ui::Text>()) directions.texts.push_back(text);
}

} // namespace ruvo::scenes
