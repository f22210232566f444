#pragma once

/// The theme and the widgets that every screen is built from. A screen is one function that lays it out, fills its
/// handler's fields and binds its buttons:
///
///     void BuildGiftDialog(Object& screens) {
///         auto& gift = screens.AddChild("Gift").Add<GiftHandler>();  // stays active while its panel is hidden
///         const auto dialog = kit::MakeDialog(&screens, "GiftDialog", {.title = {"A GIFT", "هدیه"}, .icon = "gift"});
///         gift.panel = dialog.root;
///
///         Object& column = kit::Column(dialog.body, Fill(), kit::kGap, ui::Align::Center);
///         kit::Picture(column, art::ChestPicture(2), Item(0, 200));
///         kit::Label(column, {"Thanks for playing!", "ممنون که بازی می‌کنی!"}, Item(0, kFit),
///         kit::kBody); gift.amount = kit::Amount(column, art::CoinPicture(), "0", Item(0, 56), kit::kHeading);
///
///         kit::Button(dialog.buttons, "GiftClaim", Item(340), {{"CLAIM", "دریافت"}, "check"},
///                     kit::Call(&GiftHandler::Claim));
///     }
///
/// Places (engine/ui/Place.h) are in units of a 1920x1080 screen with y down; a 4:3 screen is 1920x1440 and a 21:9
/// one 2520x1080. Labels shrink to fit their place. Icon names are the icon font's; a test finds unknown ones.

#include "art/pictures/Pictures.h"
#include "scenes/kit/Badge.h"
#include "scenes/kit/Frames.h"
#include "scenes/kit/Inputs.h"
#include "scenes/kit/Motion.h"
