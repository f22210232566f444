#include "scenes/common/LastingScreens.h"

#include "engine/ui/Text.h"
#include "game/menu/ContactHandler.h"
#include "game/menu/SmallComponents.h"
#include "game/playerdata/SaveWarning.h"
#include "scenes/kit/Kit.h"
#include "scenes/tutorial/Hints.h"

namespace ruvo::scenes {
namespace {

/// Above the message panel, so that a message of success does not hide that it was not saved.
void BuildSaveWarning(Object& parent) {
    constexpr ui::ImageLook kStrip{
        .color = Color::Hex(0x8E1B26, 0.94f), .radius = 10, .border = 2, .borderColor = kit::kBad};
    auto& warning = parent.AddChild("SaveWarning").Add<SaveWarning>();
    Object& layer = kit::Hidden(kit::MakeLayer(&parent, "SaveWarningLayer", kit::Layer::kMessage + 1));
    warning.panel = layer;
    Object& strip = kit::Panel(layer, "SaveWarningStrip", Top(0, 10, 1760, 64), kStrip);
    kit::Icon(strip, "alert-circle", Left(16, 0, 40, 40), kit::kText);
    warning.text = kit::Label(strip, "", Fill(70, 4, 16, 4), kit::kLabel.Sized(28).Colored(kit::kText));
}

} // namespace

void BuildLastingScreens(Object& lastingRoot) {
    Object& screens = lastingRoot.AddChild("LastingScreens");
    screens.Add<ContactHandler>();
    screens.Add<ChangeScene>();
    BuildLoadingScreen(screens);
    BuildTopBar(screens);
    BuildConfirmDialog(screens);
    BuildHints(screens);
    BuildSaveWarning(screens);

    // A scene's labels are made anew in the current language; these outlive a change of it.
    auto& directions = screens.Add<AllTextHandler>();
    for (ui::Text* text : screens.AllInChildren<ui::Text>()) directions.texts.push_back(text);
}

} // namespace ruvo::scenes
