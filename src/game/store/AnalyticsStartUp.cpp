/*
 * Turns on usage and crash collection once a check finds their service available, and separately
 * marks the analytics session as started.
 */
#include "game/store/AnalyticsStartUp.h"

#include "engine/core/Log.h"
#include "platform/Analytics.h"

namespace ruvo {

using platform::Analytics;

void FireBaseCrash::OnStart() {
    // The callback captures nothing, so it does not depend on this component still existing.
    Analytics::Get().CheckDependencies([](Analytics::Status status) {
        if (status != Analytics::Status::Available) {
            return Log::Error("Analytics and crash reporting stay off: their service is {}", Analytics::Name(status));
        }
        Analytics& service = Analytics::Get();
        service.collectsUsage = service.collectsCrashes = service.uncaughtExceptionsAreFatal = true;
    });
}

void GameAnalyticActive::OnStart() { Analytics::Get().sessionStarted = true; }

} // namespace ruvo
