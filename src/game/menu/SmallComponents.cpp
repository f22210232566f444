/*
 * Holds small, unrelated components for text direction, letterboxing, group animation, scene
 * loading and timed hiding.
 */
#include "game/menu/SmallComponents.h"

#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/playerdata/LH.h"

namespace ruvo {

void AllTextHandler::OnCreate() {
    constexpr float kDelay = 2; // seconds
    Scenes::Loaded().Add(this, [this](int) {
        // The component must be active when the scene loads; the delay only postpones the work.
        if (ActiveAndEnabled()) CallAfter(Seconds(kDelay), [this] { Do(); });
    });
}

void AllTextHandler::Do() {
    const bool persian = LH::IsFa();
    for (ui::Text* text : texts) {
        if (!text) continue;
        text->forceRtl = persian;
        text->keepDigits = !persian;
    }
}

void CameraResolution::OnStart() {
    constexpr float kWide = 1.7777778f;
    auto* camera = Owner().Get<Camera>();
    if (!camera) return;
    // A 4:3 window gives 0.75: full width, 0.75 of the height, and a bar of 0.125 above and below.
    // A wider window than 16:9 narrows the width instead.
    const float a = Screen::Get().Aspect() / kWide;
    const float width = a < 1 ? 1 : 1 / a, height = Min(a, 1.0f);
    camera->viewport = {(1 - width) / 2, (1 - height) / 2, width, height};
}

void CanvasHelper::PlayerAnimation(std::string_view a) {
    for (Animator* animator : anim) PlayState(animator, a);
}

void ChangeScene::Change(int id) { Scenes::Load(id); }

void DeactiveTimer::OnEnable() {
    // Without this, a countdown from an earlier showing could hide the object too soon.
    StopAllRoutines();
    CallAfter(Seconds(time), [this] { Owner().SetActive(false); });
}

} // namespace ruvo
