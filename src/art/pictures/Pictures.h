#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

/// The interface's pictures. Asking for one is cheap: it is drawn when first shown, and kept. All are square unless
/// said otherwise; a number out of range gives the nearest picture. `Sketch.h` is for drawing more.
namespace ruvo::art {

/// To the player the coins are money, a bundle of notes, and the gems are gold, an ingot.
ui::Sprite CoinPicture();
ui::Sprite GemPicture();
/// Heaps of size 0 (a few) to 5 (a hoard).
ui::Sprite CoinHeapPicture(int size);
ui::Sprite GemHeapPicture(int size);
ui::Sprite TicketPicture();
ui::Sprite FuelPicture();
ui::Sprite XpPicture();
ui::Sprite StarPicture();
ui::Sprite CrownPicture();
ui::Sprite GiftPicture();
/// A fan of cards.
ui::Sprite CardsPicture();
/// Chests of parts, tiers 1 (wood) to 4 (legendary), and crates of car cards, tiers 0 (free) to 3.
ui::Sprite ChestPicture(int tier, bool open = false);
ui::Sprite CarChestPicture(int tier, bool open = false);

/// 0 gold, 1 silver, 2 bronze.
ui::Sprite TrophyPicture(int place = 0);
inline constexpr int kLeagueCount = 14;
ui::Sprite LeagueBadgePicture(int league);
/// Crossed chequered flags.
ui::Sprite FlagsPicture();
ui::Sprite CalendarPicture();
ui::Sprite WheelPicture();
ui::Sprite ShopPicture();
ui::Sprite GaragePicture();

inline constexpr int kAvatarCount = 15;
ui::Sprite AvatarPicture(int id);
std::vector<ui::Sprite> AvatarPictures();
/// The mechanic who gives the hints, from the chest up.
ui::Sprite GuidePicture();

/// 3:1.
ui::Sprite LogoPicture();
/// 16:9, to be shown with `Fit::Cover`.
std::vector<ui::Sprite> LoadingBackdrops();
/// White rays from the centre, to tint and spin behind a prize.
ui::Sprite RaysPicture();

/// Any colour emoji ("🚨"); it is sharp up to about 160 pixels.
ui::Sprite EmojiPicture(std::string_view emoji);
/// An icon of the icon font on a glossy medallion of that colour (0xRRGGBB).
ui::Sprite MedallionPicture(std::string_view icon, unsigned rgb);
/// A few letters ("ABC", "الفبا") on the same medallion.
ui::Sprite LettersMedallionPicture(std::string_view letters, unsigned rgb);

} // namespace ruvo::art
