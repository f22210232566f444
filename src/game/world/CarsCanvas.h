#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ruvo {

class Kovra_CarControllerV3;
class SpriteRenderer;
class WorldText;
enum class CommunicateType;

/// The label that floats over a car: its place in the race, its driver's name, its stars, and a speech bubble.
class CarsCanvas final : public Component {
public:
    static constexpr float kHeight = 2.5f; ///< metres above the car
    static constexpr float kBubbleSeconds = 10;

    Ref<Object> canvas; ///< holds the number, the name and the stars
    Ref<WorldText> numberTxt, nameTxt, messageTxt;
    Ref<Object> MessagePanel;
    std::vector<Ref<SpriteRenderer>> stars;

    Ref<Object> cameraTransform, carTransform;
    Ref<Kovra_CarControllerV3> carController;
    bool isAi = false;

    /// A friend's label shows from now on, and a computer driver's while it is near.
    void Initialize(Object* cameraTrans, Object* carTrans, bool ai, Kovra_CarControllerV3* controller);
    void InitializeWithoutStart(Object* cameraTrans, Object* carTrans, bool ai, Kovra_CarControllerV3* controller) {
        Initialize(cameraTrans, carTrans, ai, controller);
    }
    void SetNumber(const std::string& number);
    void SetName(const std::string& name);
    void SetStars(int v);
    void SetMessage(CommunicateType type, int id);

    void OnStart() override;
    void OnAfterFrame() override;

private:
    void Place();
    void ShowIfNear();
    void Chat();

    // Seconds. These are not routines, which would end whenever the car is switched off to be moved.
    float delay_ = 0;      ///< since the last look at the distance
    float bubbleLeft_ = 0; ///< until the bubble hides
    float chatPause_ = 0;  ///< between a computer driver's emotes; 0 for a silent one
    float silence_ = 0;    ///< since its last emote
};

} // namespace ruvo
