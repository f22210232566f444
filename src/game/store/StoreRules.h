#pragma once

#include <span>

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SFXHandler.h"
#include "game/store/StoreParts.h"

/// The small steps that the store's screens have in common.
namespace ruvo::store {

inline DH& Holder() { return *DH::ins(); }
inline PlayerData& Player() { return Holder().playerData; }
inline GameData& Content() { return Holder().gameData; }

/// What a grant must be given to take effect.
inline std::string Guard() { return Content().check; }
inline bool IsGuard(std::string_view check) { return check == Content().check; }

inline double SecondsUntil(double stamp) { return stamp - CF::GetCurTime(); }
/// Runs a countdown on real time; false when it had already ended.
bool CountDownRealTime(double& timer);

/// Opens the confirm dialog with the price on its OK button.
void AskToPay(int alertId, const std::string& question, int price, int iconId, bool x10 = false);

/// "25000 Toman", the currency's name in that colour.
std::string Toman(int price, std::string_view color = "white");
std::string SoldOutText();
std::string GetItText();
/// The label of an owned product; Persian in both languages.
inline constexpr const char* kPurchasedText = "خریداری شده";

void ShowNumbers(const RefList<ui::Text>& labels, std::span<const int> numbers);
void ShowTomans(const RefList<ui::Text>& labels, std::span<const int> prices);
/// A calendar's marks: the days taken, and those still to come after `day`.
void ShowDayMarks(const ObjectList& taken, const ObjectList& toCome, std::span<const bool> collected, int day);
/// Shows one tab's panel; its animator plays "1" and the others "2".
void ShowTab(std::span<const Ref<Object>> panels, std::span<const Ref<Animator>> animators, int tab);

} // namespace ruvo::store
