#pragma once

#include "engine/core/ObjectList.h"

namespace ruvo {

/// Checkpoints that are passed once each and in order, with only the next one shown.
class CheckpointChain {
public:
    ObjectList checkpoints;
    int curPoint = -1; ///< the last one passed

    /// Moves the shown checkpoint on.
    void CPs() const;

protected:
    void BeginChain(const ObjectList& chain);
    /// False when `id` is not the next one.
    bool Pass(int id);
    bool ChainComplete() const { return curPoint == Count(checkpoints) - 1; }
};

} // namespace ruvo
