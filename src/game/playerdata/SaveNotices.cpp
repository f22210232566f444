/*
 * Builds the sentences that tell the player about a failed or damaged save, in English or Persian.
 * The fixed sentences are pairs of texts that go through `LH::DC`, while the one with a reason
 * first looks up the errno and then fills the pattern that `LH::IsFa()` selects.
 */
#include "game/playerdata/SaveNotices.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Format.h"
#include "game/playerdata/LH.h"

namespace ruvo::SaveNotices {
namespace {

struct Words {
    const char* en;
    const char* fa;
};

// clang-format off
Words ReasonOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT: return {"the disk is full", "دیسک پر است"};
    case EROFS: return {"the folder is read-only", "پوشه فقط‌خواندنی است"};
    case EACCES:
    case EPERM: return {"the folder may not be written to", "اجازه‌ی نوشتن در پوشه نیست"};
    // A null English text marks an errno that has no wording of its own; `Unsaved` then takes the
    // system's text for it.
    default: return {nullptr, "خطای دیسک"};
    }
}

// Both patterns take the folder first and the reason second, so a translation has to keep that
// order.
constexpr Words kUnsaved{"Progress cannot be saved in {}: {}. Trying again...",
                         "پیشرفت بازی در {} ذخیره نمی‌شود: {}. دوباره تلاش می‌شود..."};
// The leading space separates this from the sentence it is added to.
constexpr Words kLostOnQuit{" What you did since the last save is lost if you leave now.",
                            " هر چه از آخرین ذخیره انجام داده‌ای با خروج از دست می‌رود."};
constexpr Words kPreviousLoaded{"Your last save was damaged, so the one before it was loaded.",
                                "آخرین ذخیره‌ی بازی خراب بود، پس ذخیره‌ی پیش از آن بارگذاری شد."};
constexpr Words kNewGameBegins{"Your save was damaged. It is kept aside, and a new game begins.",
                               "ذخیره‌ی بازی خراب بود. کنار گذاشته شد و بازی تازه‌ای شروع می‌شود."};
// clang-format on

std::string InLanguage(const Words& words) { return LH::DC(words.en, words.fa); }

} // namespace

std::string Unsaved(const std::string& folder, int error) {
    const Words reason = ReasonOf(error);
    const std::string english = reason.en ? reason.en : std::strerror(error);
    // For an errno without its own wording, such as EIO, the Persian sentence gives the general
    // reason with the system's text in brackets; for ENOSPC it gives the Persian reason alone.
    return LH::IsFa() ? Format(kUnsaved.fa, folder, reason.en ? reason.fa : Format("{} ({})", reason.fa, english))
                      : Format(kUnsaved.en, folder, english);
}

std::string LostOnQuit() { return InLanguage(kLostOnQuit); }
std::string PreviousLoaded() { return InLanguage(kPreviousLoaded); }
std::string NewGameBegins() { return InLanguage(kNewGameBegins); }

} // namespace ruvo::SaveNotices
