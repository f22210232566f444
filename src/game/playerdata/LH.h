#pragma once

#include <string>
#include <string_view>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

namespace ui {
enum class TextAlign;
}

/// The language handler: English or Persian. The preference "Language" holds the choice; a change restarts the menu.
class LH : public Manager<LH> {
public:
    static constexpr int kEnglish = 0;
    static constexpr int kPersian = 1;

    bool isFa = StoredLanguage() == kPersian;
    Ref<ui::Dropdown> changeLanguageDropDown;
    int language = -1;      ///< the id last applied
    int lastLanValue = 0;   ///< where a cancelled change puts the dropdown back
    bool firstTime = false; ///< the Persian option has been taken out of the dropdown

    /// Right at any moment, also while a scene is being built.
    static bool IsFa() { return ins() ? ins()->isFa : StoredLanguage() == kPersian; }
    static bool HasStoredLanguage();
    /// The preference, or this edition's first language.
    static int StoredLanguage();

    static std::string DC(std::string_view en, std::string_view fa) { return std::string(IsFa() ? fa : en); }
    /// These two skip a text that is absent. `needAlignment`: left in English, right in Persian.
    static void DC(ui::Text* t, ui::TextAlign en, ui::TextAlign fa);
    static void DC(ui::Text* t, std::string_view en, std::string_view fa, bool needAlignment);

    /// Makes `text` a scene text: written now, and again whenever the language changes.
    static void Bind(ui::Text& text, std::string en, std::string fa, bool needAlignment = false);

    /// After every scene load.
    void Initialize();
    void ChangeLanguage(int id, bool needChangeScenee);
    /// To the dropdown's choice.
    void ChangeLanguage(bool need);
    /// Applies a language to the scene texts.
    static void SC(bool isFa);

    /// The dropdown's handler, and the two answers of the dialog that it opens.
    void ShowAlert();
    void AcceptAlert() { ChangeLanguage(true); }
    void CancelAlert();

    /// Stores a choice without applying it.
    void SumbitLanguage() { SumbitLanguage(language); }
    static void SumbitLanguage(int lan);

private:
    int DropdownValue() const;
};

/// For texts that stay English in either language.
struct LanguageHandler {
    static std::string Convert(std::string_view en, std::string_view /*fa*/) { return std::string(en); }
};

} // namespace ruvo
