#include "scenes/common/LastingScreens.h"

#include "engine/ui/Text.h"
#include "game/menu/ContactHandler.h"
#include "game/menu/SaveWarning.h"
#include "game/menu/SmallComponents.h"
#include "scenes/kit/Kit.h"
#include "scenes/tutorial/Hints.h"

namespace ruvo::scenes {
namespace {

/// Above the message panel, so that a message of success does not hide that it was not saved; under the top bar,
/// which it leaves free, and never in the way of a tap.
void BuildSaveWarning(Object& parent) {
    constexpr ui::ImageLook kStrip{
        .color = Color::Hex(0x8E1B26, 0.94f), .radius = 10, .border = 2, .borderColor = kit::kBad};
    auto& warning = parent.AddChild("SaveWarning").Add<SaveWarning>();
    Object& layer = kit::Hidden(kit::MakeLayer(&parent, "SaveWarningLayer", kit::Layer::kMessage + 1));
    RectOf(layer).blocksPointer = false;
    warning.panel = layer;
    ui::Image& strip = kit::Shape(layer, Top(0, 118, 1240, 76), kStrip);
    kit::Icon(strip.Owner(), "alert-circle", Left(18, 0, 38, 38), kit::kText);
    warning.text = kit::Label(strip.Owner(), "", Fill(70, 4, 18, 4), kit::kLabel.Sized(25).Wrapped().Plain());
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
