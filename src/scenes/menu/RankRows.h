#pragma once

#include "game/menu/GiftWinnersItem.h"
#include "scenes/kit/Basics.h"

namespace ruvo::scenes {

/// A hidden row for a list of winners, as an item of a column.
GiftWinnersItem& AddWinnerRow(Object& column);

} // namespace ruvo::scenes
