#pragma once

#include <vector>

#include "engine/core/Manager.h"

namespace ruvo {

class UnlockMsg;

/// The distance locks of the four modes that are not open from the start.
class UnlockMsgHandler : public Manager<UnlockMsgHandler> {
public:
    enum Lock { kLocal, kLeague, kVersus, kOnline, kLocks };

    std::vector<Ref<UnlockMsg>> msgs = std::vector<Ref<UnlockMsg>>(kLocks);

    void Initialize(double km);
    /// True while the mode is locked.
    bool IsActive(int id) const;
    /// Offers the hint of at most one newly opened mode.
    void TutorialHandler();
};

} // namespace ruvo
