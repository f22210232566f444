/*
 * Builds the dialog in which the player picks English or Persian. A tile passes its language to
 * the ChangeLanguage_StartGame handler, and a loop beside each tile compares the handler's
 * language with its own to show or hide the outline. The choice is acted on in Confirm, which also
 * resets the game if the language differs from the stored one.
 */
#include "scenes/menu/LanguageScreen.h"

#include "game/menu/LoadingScreen.h"
#include "game/playerdata/ChangeLanguage_StartGame.h"
#include "game/playerdata/LH.h"
#include "platform/Settings.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

/// A stored choice takes effect with a scene load, so a new one restarts the menu.
void Confirm() {
    ChangeLanguage_StartGame& choice = *ChangeLanguage_StartGame::ins();
    // Must be read before EnterToGame: once the choice is stored, the two would be equal and the
    // change would go unnoticed.
    const bool changed = choice.language != LH::StoredLanguage();
    choice.EnterToGame();
    if (auto* loading = LoadingScreen::ins(); loading && changed) loading->ResetGame();
}

ui::Button& AddChoice(Object& row, int language, const char* name, const char* caption, ui::Sprite picture) {
    ui::Button& tile = kit::Tile(row, name, Grow(), std::move(picture), caption,
                                 kit::Call(&ChangeLanguage_StartGame::ChangeLanguage, language));
    Object& mark = kit::Shape(tile.Owner(), Fill(), kit::kChosen).Owner();
    // The loop sits on an object of its own and not on the outline, so hiding the outline cannot
    // stop the check that has to show it again.
    Animator& marker = kit::AnimatorOf(row.AddChild("Marker"));
    marker.AddLoop("follow", 1, [language, mark = Ref<Object>(mark)](float) {
        SetShown(mark, ChangeLanguage_StartGame::ins()->language == language);
    });
    marker.defaultState = "follow";
    return tile;
}

} // namespace

void BuildLanguageScreen(Object& parent) {
    auto& choice = parent.AddChild("LanguageScreen").Add<ChangeLanguage_StartGame>();
    const auto dialog = kit::MakeDialog(
        &choice.Owner(), "LanguageChoice",
        {.title = "LANGUAGE / زبان", .icon = "translate", .size = {900, 620}, .layer = kit::Layer::kLoading + 10});
    choice.panel = dialog.root;
    // Both must hold: the settings say Iran, and no language has been stored yet.
    choice.offerAtStart = platform::GetSettings().IsIran() && !LH::HasStoredLanguage();

    Object& row = kit::Row(dialog.body, Fill(), 28);
    ui::Button& english =
        AddChoice(row, LH::kEnglish, "ChooseEnglish", "English", art::LettersMedallionPicture("ABC", 0x2F8BFF));
    ui::Button& persian =
        AddChoice(row, LH::kPersian, "ChoosePersian", "فارسی", art::LettersMedallionPicture("الفبا", 0x1FB866));
    choice.enPanel = english.Owner().Get<ui::Image>();
    choice.enIcon = kit::PictureOf(english);
    choice.faPanel = persian.Owner().Get<ui::Image>();
    choice.faIcon = kit::PictureOf(persian);

    kit::Button(dialog.buttons, "LanguageConfirm", Item(480), {"CONTINUE / ادامه", "check"}, Confirm);
}

} // namespace ruvo::scenes
