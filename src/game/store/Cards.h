#pragma once

namespace ruvo {

/// In the order of the fields of `PD_Cards`.
enum CardType {
    kPatternCard,
    kRimCard,
    kBrakeCard,
    kSpoilerCard,
    kSuspensionCard,
    kPlateCard,
    kFlyCard,
    kBackFireCard,
    kCarCard,
    kInteriorCard,
    kSteeringCard,
    kCardTypeCount
};

enum CardRarity { kCommonCard, kRareCard, kEpicCard, kLegendaryCard, kCardRarityCount };

/// Whether there are customisation cards of that type and rarity. Four types come only as legendary.
constexpr bool CardExists(int type, int rarity) {
    const bool onlyLegendary = type >= kSuspensionCard && type <= kBackFireCard;
    return type != kCarCard && (rarity == kLegendaryCard || !onlyLegendary);
}

/// Car ids below this have a card cell.
inline constexpr int kCarCardCount = 58;

} // namespace ruvo
