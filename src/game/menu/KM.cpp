#include "game/menu/KM.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"

namespace ruvo {

void KM::Inite(double _km) { ui::SetText(kmText, Format("{:.2f}KM", _km)); }

} // namespace ruvo
