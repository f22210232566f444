/*
 * Gives the game its shared names, number formats, colours and small device queries. The functions
 * keep no state of their own: names are chosen through LH by language, and device facts come from
 * the platform layer. Table lookups accept any id and fall back to a fixed entry, so callers need
 * not check the range first.
 */
#include "game/playerdata/CF.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/ui/Animator.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "platform/Desktop.h"
#include "platform/Environment.h"

namespace ruvo {
namespace {

struct Name {
    const char* en;
    const char* fa;
};

// `otherwise` is the row for an id outside the table and must itself be below N, as it is not
// checked.
template <size_t N>
std::string NameOf(const Name (&names)[N], int id, size_t otherwise) {
    const Name& name = names[id >= 0 && id < static_cast<int>(N) ? id : otherwise];
    return LH::DC(name.en, name.fa);
}

/// Counts characters from the right.
std::string Grouped(std::string_view text, size_t length, char32_t separator) {
    // Works on decoded characters, so a separator never lands inside a multi-byte one. For
    // "7050302" in threes it inserts at 4, then at 1, and stops with one character left; "123456"
    // gets no leading separator, because the loop ends at exactly `length`.
    std::u32string characters = DecodeUtf8(text);
    for (size_t end = characters.size(); end > length; end -= length) characters.insert(end - length, 1, separator);
    return EncodeUtf8(characters);
}

} // namespace

std::string CF::Comma(std::string_view text) { return Grouped(text, 3, ','); }

std::string CF::Comma(int number) {
    const std::string text = std::to_string(number);
    // The sign is set aside first, or -123 would become "-,123". Cutting it from the text instead
    // of negating the number also keeps INT_MIN from overflowing.
    return number < 0 ? '-' + Comma(text.substr(1)) : Comma(text);
}

std::string CF::Dash(std::string_view text) { return Grouped(text, 4, '-'); }

std::string CF::CurLeague(int id) {
    static constexpr Name kLeagues[] = {{"BRONZE III", "برنز 3"},   {"BRONZE II", "برنز 2"},   {"BRONZE I", "برنز 1"},
                                        {"SILVER III", "نقره 3"},   {"SILVER II", "نقره 2"},   {"SILVER I", "نقره 1"},
                                        {"GOLD III", "طلایی 3"},    {"GOLD II", "طلایی 2"},    {"GOLD I", "طلایی 1"},
                                        {"DIAMOND III", "الماس 3"}, {"DIAMOND II", "الماس 2"}, {"DIAMOND I", "الماس 1"},
                                        {"MASTER", "حرفه ای"},      {"LEGENDARY", "افسانه ای"}};
    return NameOf(kLeagues, id, 0);
}

std::string CF::GetDayTime(int t) {
    static constexpr Name kTimes[] = {
        {"MORNING", "صبح"}, {"NOON", "ظهر"}, {"AFTERNOON", "بعد از ظهر"}, {"NIGHT", "شب"}};
    // An unknown time counts as night, the last row, whereas GetWeather falls back to its first.
    return NameOf(kTimes, t, 3);
}

std::string CF::GetWeather(int t) {
    static constexpr Name kWeathers[] = {
        {"SUNNY", "صاف"}, {"CLOUDY", "ابری"}, {"RAINY", "بارانی"}, {"THUNDER", "طوفانی"}};
    return NameOf(kWeathers, t, 0);
}

std::string CF::GetTrafic(int t) {
    static constexpr Name kDensities[] = {
        {"NONE", "بدون ترافیک"}, {"LOW", "کم"}, {"MEDIUM", "متوسط"}, {"HIGH", "زیاد"}};
    return NameOf(kDensities, t, 3);
}

bool CF::VerifyEmailAddress(std::string_view address) {
    const size_t at = address.find('@');
    return at != address.npos && at == address.rfind('@') && address.find('.', at) != address.npos &&
           !address.ends_with('.');
}

Color CF::RarityColor(int id, float a) {
    static constexpr std::array<std::uint32_t, 4> kColors = {0x6FD953, 0x5392D9, 0xE32AE7, 0xE93455};
    return Color::Hex(At(kColors, id, kColors[0]), a);
}

Color CF::DriftColor(int id) {
    static constexpr std::array<std::uint32_t, 7> kColors = {0xFFFFFF, 0xFFFFFF, 0x00FF00, 0x0000FF,
                                                             0x00FFFF, 0xFFEB04, 0x000000};
    // An id outside the table gives red, a colour that no row holds.
    return Color::Hex(At(kColors, id, 0xFF0000));
}

Color CF::ColorHandler(int val1, int val2) { return Color::Hex(val1 > val2 ? 0xF32727 : 0xADE927); }

void CF::LayersAnimHandler(const std::vector<Ref<Animator>>& anim) {
    for (Animator* animator : anim) PlayState(animator, "1");
}

// The list and the name are taken by value because the routine outlives the call that started it.
// It also waits after the last animator, so it ends one `delay` after that one starts.
Routine CF::PanelAnim(std::vector<Ref<Animator>> anim, float startDelay, float delay, std::string animName) {
    co_await RealSeconds(startDelay);
    for (const Ref<Animator>& animator : anim) {
        PlayState(animator, animName);
        co_await RealSeconds(delay);
    }
}

void CF::OpenURL(const std::string& address) { platform::OpenLink(address); }

std::string CF::GetDeviceId() { return platform::GetEnvironment().deviceId; }

std::string CF::GetGameVersion() { return platform::GetSettings().version; }

bool CF::SceneIndex(int scene) { return Scenes::Current() == scene; }

int CF::GetFrameRateId(int refreshRate) { return refreshRate < 60 ? 0 : (refreshRate < 120 ? 1 : 2); }

bool CF::GetSave(int id) { return TutorialHandler::Get(TutorialStep::kFinished) && DH::TutId(id) == 1; }

void CF::SetSave(int id) {
    // Does nothing when there is no DH yet.
    if (DH* dh = DH::ins()) dh->SetTutorial(id);
}

} // namespace ruvo
