#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

// PENDING
/// The connection monitor.
class CheckConnection : public Manager<CheckConnection> {
public:
    bool Connecting() const { return false; }
    bool IsHttpError() const { return false; }
    void FastCheckInternet(std::function<void(bool ok, bool reached)> /*callback*/, bool /*needTimeOut*/) {}
};

} // namespace ruvo
