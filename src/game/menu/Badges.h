#pragma once

#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// Red badges with a number, one for each slot; a badge shows while its count is above 0.
class Badges {
public:
    /// By slot; an entry may be absent.
    ObjectList alerts;
    std::vector<Ref<ui::Text>> txts;

    int CountOf(int slot) const { return At(counts_, slot); }

protected:
    explicit Badges(int slots) : alerts(slots), txts(slots), counts_(slots) {}

    /// The count may go below 0.
    void AddToCount(int slot, int v) { Show(slot, counts_[slot] + v); }
    /// The count stays 0 or 1.
    void AddToFlag(int slot, int v) { Show(slot, Clamp(counts_[slot] + v, 0, 1)); }

private:
    void Show(int slot, int count);

    std::vector<int> counts_;
};

} // namespace ruvo
