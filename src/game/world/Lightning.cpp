/*
 * Draws the random parts of a stroke: a wait between 15 and 25 seconds, a flash brightness between
 * 2 and 4, and a thunder sound.
 */
#include "game/world/Lightning.h"

#include "game/playerdata/CF.h"
#include "game/playerdata/SFXHandler.h"

namespace ruvo::Lightning {

float SecondsToNext() { return CF::GetRandomValue_Float(15, 25); }

float Brightness() { return CF::GetRandomValue_Float(2, 4); }

void PlayThunder() { SFXHandler::Buttons(CF::GetRandomValue(Sfx::kFirstThunder, Sfx::kLastThunder)); }

} // namespace ruvo::Lightning
