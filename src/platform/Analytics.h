#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace ruvo::platform {

/// The local stand-in for the usage-analytics and crash-reporting services. It only keeps their switches: nothing is
/// collected and nothing leaves the machine.
class Analytics final : public System {
public:
    enum class Status { Available, Missing, NeedsUpdate };

    /// What the dependency check finds.
    Status status = Status::Available;

    bool sessionStarted = false;
    bool collectsUsage = false;
    bool collectsCrashes = false;
    bool uncaughtExceptionsAreFatal = false;

    static Analytics& Get() { return Service<Analytics>(); }
    static std::string_view Name(Status status);

    /// Answers at the start of the next frame.
    void CheckDependencies(std::function<void(Status)> done) { waiting_.push_back(std::move(done)); }

    void BeginFrame() override;

private:
    std::vector<std::function<void(Status)>> waiting_;
};

} // namespace ruvo::platform
