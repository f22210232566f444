#pragma once

#include "engine/core/Object.h"

namespace ruvo::scenes {

// Each fills one tab of the shop, and adds the handlers that it needs to `handlers`, which stays active.

void BuildGoldTab(Object& tab, Object& handlers);
void BuildCoinTab(Object& tab, Object& handlers);
/// Adds the video tiles beside the packs of those two tabs.
void BuildFreeVideos(Object& goldTab, Object& coinTab, Object& handlers);
void BuildChestTab(Object& tab);
void BuildCarChestTab(Object& tab);
void BuildTicketTab(Object& tab, Object& handlers);
void BuildDailyOffersTab(Object& tab, Object& handlers);
void BuildVipTab(Object& tab, Object& handlers);
/// Also the pop-up that greets the player with the same offers.
void BuildOffersTab(Object& tab, Object& handlers);

} // namespace ruvo::scenes
