/*
 * Applies English or Persian to the scene texts and remembers the choice in a preference. Bind
 * writes a text at once and registers it with the list that SC later walks. After a scene load,
 * Initialize reads the preference and applies it in place. A choice made in the dropdown goes
 * through ShowAlert instead; accepting it stores the id and resets the game, and cancelling it
 * puts lastLanValue back.
 */
#include "game/playerdata/LH.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/menu/CA.h"
#include "game/menu/LoadingScreen.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/ChangeLanguage_StartGame.h"
#include "game/playerdata/LH_Item.h"
#include "platform/Prefs.h"
#include "platform/Settings.h"

namespace ruvo {
namespace {

constexpr const char* kLanguageKey = "Language";

// Texts under the object of LH_Common outlive the scene, so they must not go into the scene's
// list. The result is null when no holder exists; Bind then writes the text once and registers
// nothing.
LH_List* ListFor(const Object& object) {
    if (LH_Common* common = LH_Common::ins(); common && object.IsUnder(common->Owner())) return common;
    return LH_Holder::ins();
}

} // namespace

bool LH::HasStoredLanguage() { return platform::Prefs::HasKey(kLanguageKey); }

int LH::StoredLanguage() {
    // Reading the default does not store it, so HasStoredLanguage stays false until a language is
    // set.
    return platform::Prefs::GetInt(kLanguageKey, platform::GetSettings().IsIran() ? kPersian : kEnglish);
}

void LH::DC(ui::Text* t, ui::TextAlign en, ui::TextAlign fa) {
    if (t) t->align = IsFa() ? fa : en;
}

void LH::DC(ui::Text* t, std::string_view en, std::string_view fa, bool needAlignment) {
    ui::SetText(t, DC(en, fa));
    if (needAlignment) DC(t, ui::TextAlign::Left, ui::TextAlign::Right);
}

void LH::Bind(ui::Text& text, std::string en, std::string fa, bool needAlignment) {
    auto& group = text.Owner().Add<LH_Item>();
    group.items.push_back({text, std::move(en), std::move(fa), needAlignment});
    // The new group has no applied language yet, so this call always writes the text.
    group.Do(IsFa());
    if (LH_List* list = ListFor(text.Owner())) list->items.push_back(group);
}

void LH::Initialize() {
    // The flag keeps the option from being removed again on later visits to the menu.
    if (!firstTime && CF::SceneIndex(kMenuScene) && platform::GetSettings().IsGooglePlay()) {
        if (changeLanguageDropDown) changeLanguageDropDown->RemoveOption(kPersian);
        firstTime = true;
    }
    const int id = StoredLanguage();
    // False applies the language in place; true would reset the game at every scene load.
    ChangeLanguage(id, false);
    if (!changeLanguageDropDown) return;
    // A language that the dropdown lacks must not look like a change that the player has to confirm.
    lastLanValue = Clamp(id, 0, static_cast<int>(changeLanguageDropDown->Options().size()) - 1);
    // With Persian stored as 1 and only English left in the dropdown, both values become 0.
    // ShowAlert compares them, so lastLanValue is set first.
    changeLanguageDropDown->SetValue(lastLanValue);
}

void LH::ChangeLanguage(int id, bool needChangeScenee) {
    // Stored before the restart, because the restart path applies nothing itself and relies on
    // Initialize to read the preference.
    platform::Prefs::SetInt(kLanguageKey, id);
    if (needChangeScenee) {
        if (auto* loading = LoadingScreen::ins()) loading->ResetGame();
        return;
    }
    SC(id == kPersian);
    if (id == kEnglish || id == kPersian) isFa = id == kPersian;
    language = id;
    // Comes after `language` is set, since DropdownValue falls back to it when there is no
    // dropdown.
    lastLanValue = DropdownValue();
    if (auto* choice = ChangeLanguage_StartGame::ins()) choice->Initialize(id);
}

void LH::ChangeLanguage(bool need) { ChangeLanguage(DropdownValue(), need); }

void LH::SC(bool isFa) {
    if (auto* holder = LH_Holder::ins()) holder->Do(isFa);
    if (auto* common = LH_Common::ins()) common->Do(isFa);
}

void LH::ShowAlert() {
    CA* dialog = CA::ins();
    // Also covers a dropdown that was set from code to the value it should already show.
    if (!dialog || DropdownValue() == lastLanValue) return;
    dialog->OpenPanel(CA::kLanguage,
                      DC("Are you sure you want to change language settings?", "آیا از تغییر زبان بازی مطمئن هستید ؟"),
                      DC("OK", "بله"), true, CA::kNoIcon, false);
}

void LH::CancelAlert() {
    if (changeLanguageDropDown) changeLanguageDropDown->SetValue(lastLanValue);
}

void LH::SumbitLanguage(int lan) {
    platform::Prefs::SetInt(kLanguageKey, lan);
    if (auto* choice = ChangeLanguage_StartGame::ins()) choice->Sumbit();
}

int LH::DropdownValue() const { return changeLanguageDropDown ? changeLanguageDropDown->Value() : language; }

} // namespace ruvo
