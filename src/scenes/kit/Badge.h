#pragma once

#include "game/menu/AH.h"
#include "game/menu/AH_Holder.h"

namespace ruvo::scenes::kit {

/// Puts that slot's red counter on the top right corner of a button's object.
void AddBadge(Object& button, AH::Slot slot);
void AddBadge(Object& button, AH_Holder::Slot slot);

} // namespace ruvo::scenes::kit
