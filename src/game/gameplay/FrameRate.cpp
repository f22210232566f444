#include "game/gameplay/FrameRate.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace ruvo {

void FrameRate::OnFrame() {
    constexpr float kPoor = 20, kSmooth = 30;
    constexpr Color kRed{1, 0, 0, 1}, kYellow{1, 0.92156863f, 0.015686275f, 1}, kGreen{0, 1, 0, 1};
    gathered_ += Time::Delta();
    // In slow motion a frame holds less game time than it takes, which would read as hundreds of frames a second.
    if (Time::Scale() != 1) gathered_ = 0;
    if (gathered_ < time || !txt || Time::SmoothDelta() <= 0) return;
    gathered_ = 0;
    const float rate = 1 / Time::SmoothDelta();
    txt->text = Format("{:.0f}", rate);
    txt->color = rate < kPoor ? kRed : (rate < kSmooth ? kYellow : kGreen);
}

} // namespace ruvo
