#pragma once

#include "engine/core/Component.h"

namespace ruvo {

class Kovra_CarControllerV3;
class SetCarDetails;

/// Sits on a trigger round a car, and turns its meetings with other cars into challenges, police chases and pushes on
/// the arrest bar.
class FreeRace final : public Component {
public:
    /// Faster than this, in km/h, the player cannot be arrested.
    static constexpr float kEscapeSpeed = 40;

    Ref<SetCarDetails> carDetail;
    Ref<Kovra_CarControllerV3> controller;
    int classId = 0; ///< the car's model
    bool isCop = false;
    bool forceType = false; ///< it is on the player, and counts for the arrest bar
    float timer = 0;
    float goalTimer = 0.1f; ///< seconds between looks at the player's speed

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { LetGo(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool CanArrest() const;
    void MeetPlayer();
    void MeetOpponent(const Object& car) const;
    void LetGo();
};

} // namespace ruvo
