/*
 * Draws a slice by weight and turns the object until it rests at that slice's angle. OnStart must
 * run first, because it builds the list that Spin draws from and the angle of one slice. The prize
 * is settled before the turn begins; the animation only shows it.
 */
#include "game/store/LuckyWheel.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/playerdata/CF.h"

namespace ruvo {

void LuckyWheel::OnStart() {
    for (int slice = 0; slice < Count(PricesWithWeights); ++slice) {
        // The default weights give 11 * 9 + 1 = 100 entries, of which value 6 fills one. A
        // negative weight adds none.
        expanded_.insert(expanded_.end(), Max(PricesWithWeights[slice].Weight, 0), slice);
    }
    anglePerItem_ = 360 / static_cast<float>(Max(Count(PricesWithWeights), 1));
}

void LuckyWheel::OnFrame() {
    if (Input::Get().Pressed(Key::Space)) Spin();
}

void LuckyWheel::Spin(std::function<void(int)> onResult) {
    if (spinning_ || expanded_.empty()) return;
    spinning_ = true;
    const int slice = CF::GetRandomValue(expanded_);
    StartRoutine(Turn(slice, CF::GetRandomValue(MinRotations, MaxRotations), std::move(onResult)));
}

Routine LuckyWheel::Turn(int slice, int rotations, std::function<void(int)> onResult) {
    const float start = Wrap(Owner().LocalEuler().z, 360);
    // Slice 3 of 12 with 4 rotations ends at -(30 * 3 + 1440) = -1530 degrees, after 20 seconds at
    // the default pace.
    const float end = -(anglePerItem_ * static_cast<float>(slice) + static_cast<float>(rotations) * 360);
    const float length = SpinDuration * static_cast<float>(rotations);
    for (float elapsed = 0; elapsed < length; elapsed += Time::Delta()) {
        Owner().SetLocalEuler({0, 0, Lerp(start, end, SmoothStep(0, 1, SmoothStep(0, length, elapsed)))});
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the end, so the exact angle is set here.
    Owner().SetLocalEuler({0, 0, end});
    // Cleared before the callback, which may therefore start the next spin.
    spinning_ = false;
    const int value = PricesWithWeights[slice].Value;
    Log::Info("Prize: {}", value);
    if (onResult) onResult(value);
}

} // namespace ruvo
