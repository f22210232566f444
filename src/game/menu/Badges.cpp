/*
 * Stores a slot's count and brings its number and badge into line.
 */
#include "game/menu/Badges.h"

#include "engine/ui/Text.h"

namespace ruvo {

void Badges::Show(int slot, int count) {
    counts_[slot] = count;
    ui::SetText(txts[slot], std::to_string(count));
    SetShown(alerts[slot].Get(), count > 0);
}

} // namespace ruvo
