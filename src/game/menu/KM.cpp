#include "game/menu/KM.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/playerdata/LH.h"

namespace ruvo {

void KM::Inite(double _km) {
    if (!kmText) return;
    // A figure beside the player's name, in the digits of the rest of the menu. Between Persian digits, whose zero
    // is a dot, the decimal point is the Persian separator.
    const bool persian = LH::IsFa();
    kmText->forceRtl = persian;
    kmText->keepDigits = !persian;
    std::string figure = Format("{:.2f}KM", _km);
    if (const auto point = figure.find('.'); persian && point != std::string::npos) figure.replace(point, 1, "\u066B");
    ui::SetText(kmText, figure);
}

} // namespace ruvo
