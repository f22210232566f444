#include "engine/core/ServiceList.h"

#include <vector>

namespace ruvo::detail {
namespace {

// Both are emptied when the run ends. They are walked by index, since a hook may make another service.
std::vector<System*> systems;
std::vector<void (*)()> disposers;

} // namespace

void AdoptService(System* system, void (*dispose)()) {
    if (system) systems.push_back(system);
    disposers.push_back(dispose);
}

void ForEachSystem(void (System::*hook)()) {
    for (std::size_t i = 0; i < systems.size(); ++i) (systems[i]->*hook)();
}

void AfterSteps(float fraction) {
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->AfterSteps(fraction);
}

void DisposeServices() {
    while (!disposers.empty()) {
        const auto dispose = disposers.back();
        disposers.pop_back();
        dispose();
    }
    systems.clear();
}

} // namespace ruvo::detail
