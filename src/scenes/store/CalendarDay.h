#pragma once

#include <span>

#include "engine/core/ObjectList.h"
#include "scenes/kit/Buttons.h"
#include "scenes/store/RewardView.h"

namespace ruvo::scenes {

/// What the tiles of one calendar share.
struct Calendar {
    std::string name;
    /// By day: the mark of a reward that was taken, and the veil over one that is still to come.
    ObjectList& taken;
    ObjectList& toCome;
    kit::Action claim;
    bool persianOnly = false;

    /// Adds the next day's tile. Without either mark it is the open day, which claims when tapped.
    void AddDay(Object& parent, const Place& place, std::vector<RewardView> rewards) const;
};

std::vector<RewardView> ViewsOf(std::span<const Reward> rewards);

} // namespace ruvo::scenes
