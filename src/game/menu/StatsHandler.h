#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
class StatsHandler : public Manager<StatsHandler> {
public:
    void SetData() {}
    void ResetData() {}
    void OpenPanel() {}
    void OpenPanel(std::string_view) {}
};

} // namespace ruvo
