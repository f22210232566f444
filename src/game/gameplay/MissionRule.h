#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

/// Tells the gameplay controller how the running mission ended.
void ReportMissionResult(bool success);

/// The base of the eleven rule objects, each of which decides one kind of mission.
template <class T>
class MissionRule : public Manager<T> {
public:
    bool onRace = false;

    /// The scene has this rule, and its mission runs.
    static bool Running() { return T::ins() && T::ins()->onRace; }
    void Failed() { Finish(false); }

protected:
    void Finish(bool success) {
        onRace = false;
        ReportMissionResult(success);
    }
};

/// A mission that is won by reaching one place.
template <class T>
class DestinationRule : public MissionRule<T> {
public:
    void End() { this->Finish(true); }
    void Checkpoint() {
        if (this->onRace) End();
    }
};

} // namespace ruvo
