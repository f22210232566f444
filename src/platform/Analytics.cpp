/*
 * Names the dependency states and answers waiting checks with the status held when the frame
 * begins, not when they were asked.
 */
#include "platform/Analytics.h"

namespace ruvo::platform {

std::string_view Analytics::Name(Status status) {
    switch (status) {
    case Status::Available: return "available";
    case Status::Missing: return "missing";
    case Status::NeedsUpdate: return "out of date";
    }
    return {};
}

void Analytics::BeginFrame() {
    for (const auto& done : std::exchange(waiting_, {})) done(status);
}

} // namespace ruvo::platform
