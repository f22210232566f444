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

/// Car ids below this have a card cell.
inline constexpr int kCarCardCount = 58;

} // namespace ruvo
