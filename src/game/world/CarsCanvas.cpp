/*
 * Keeps a label above its car and facing along the camera's line of sight, and times its
 * visibility, speech bubble and chatter frame by frame. Initialize has to supply the car and the
 * camera, without which Place does nothing. Callers and Chat both speak through SetMessage, which
 * restarts the bubble's time.
 */
#include "game/world/CarsCanvas.h"

#include <array>

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/playerdata/CF.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/Kovra_CarControllerV3.h"
#include "game/world/Communicate.h"

namespace ruvo {

void CarsCanvas::Initialize(Object* cameraTrans, Object* carTrans, bool ai, Kovra_CarControllerV3* controller) {
    cameraTransform = cameraTrans;
    carTransform = carTrans;
    isAi = ai;
    carController = controller;
    if (controller && !controller->isLocalPlayer) SetShown(canvas, true);
    Place();
}

void CarsCanvas::SetNumber(const std::string& number) {
    if (numberTxt) numberTxt->text = number;
}

void CarsCanvas::SetName(const std::string& name) {
    if (nameTxt) nameTxt->text = name;
}

void CarsCanvas::SetStars(int v) {
    constexpr Color kEarned{1, 0.92156863f, 0.015686275f, 1}, kMissing = kWhite.WithAlpha(0.5f);
    // With v at 2, the stars at 0 and 1 are lit and the rest are dimmed.
    for (int i = 0; i < Count(stars); ++i) stars[i]->color = i < v ? kEarned : kMissing;
}

void CarsCanvas::SetMessage(CommunicateType type, int id) {
    if (messageTxt) messageTxt->text = Communicate::Message(type, id);
    SetShown(MessagePanel, true);
    bubbleLeft_ = kBubbleSeconds;
}

void CarsCanvas::OnStart() {
    // `isAi` must be set by now, as the draw happens once. A driver that loses it keeps a pause of
    // 0 and stays silent.
    if (isAi && CF::GetRandomValue()) chatPause_ = static_cast<float>(CF::GetRandomValue(15, 40));
}

void CarsCanvas::OnAfterFrame() {
    // Testing for time left before subtracting makes the bubble hide once, in the frame where the
    // time runs out.
    if (bubbleLeft_ > 0 && (bubbleLeft_ -= Time::Delta()) <= 0) SetShown(MessagePanel, false);
    if (isAi) ShowIfNear();
    if (chatPause_ > 0) Chat();
    if (IsShown(canvas) || IsShown(MessagePanel)) Place();
}

void CarsCanvas::Place() {
    // Metres. It is drawn up for the first distance, and keeps that size on the screen as far as the second.
    constexpr float kTrueSizeAt = 8, kShrinksFrom = 28;
    if (!carTransform || !cameraTransform) return;
    const Vec3 position = carTransform->Position() + kUp * kHeight;
    const Vec3 away = position - cameraTransform->Position();
    Owner().SetPose(position, Quat::Facing(away));
    // The scale is 0.5 at 4 metres, 1 at 8, and 3.5 from 28 metres on.
    Owner().SetLocalScale(kOne * (Min(Length(away), kShrinksFrom) / kTrueSizeAt));
}

void CarsCanvas::ShowIfNear() {
    constexpr float kCheckSeconds = 2, kNear = 50;
    const Kovra_AICarController* driver = carController ? carController->controller_ai.Get() : nullptr;
    // A driver whose mesh is off loses its label at once, without waiting for the next distance
    // check.
    if (driver && driver->MeshDeactivate()) return SetShown(canvas, false);
    delay_ += Time::Delta();
    if (delay_ <= kCheckSeconds || !carTransform || !cameraTransform) return;
    delay_ = 0;
    SetShown(canvas, Distance(carTransform->Position(), cameraTransform->Position()) < kNear);
}

void CarsCanvas::Chat() {
    using enum CommunicateType;
    constexpr std::array kKinds{hi, great, sad, paean, thank};
    silence_ += Time::Delta();
    // The shortest pause, 15 seconds, outlasts the bubble's 10, so one emote has closed before the
    // next opens.
    if (silence_ < chatPause_) return;
    silence_ = 0;
    const CommunicateType kind = kKinds[CF::GetRandomValue(0, Count(kKinds) - 1)];
    SetMessage(kind, Communicate::DrawVariant());
}

} // namespace ruvo
