/*
 * Moves a bar between 0 and 1 by the current push, and at 1 fails the running mission or opens the
 * arrested panel. The bar runs only while its own panel is shown, and `arrested` holds it still
 * until ResetAll.
 */
#include "game/world/Arresting.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/SpawnCar.h"

namespace ruvo {

void Arresting::Force(float m) {
    multi = m;
    if (m == kFill) Active(true);
}

void Arresting::Active(bool con) { SetShown(panel, con); }

void Arresting::ResetAll() {
    arrested = false;
    Active(false);
    SetFill(0);
}

void Arresting::Release() {
    SetShown(arrestedPanel, false);
    // Left where they stand, they would make the next arrest before the player could move.
    if (auto* spawner = SpawnCar::ins(); spawner && !GP::MissionRunning()) {
        spawner->ResetOpponents();
        spawner->BringFreeRiders();
    }
    ResetAll();
}

void Arresting::SetFill(float fill) {
    fill_ = Clamp01(fill);
    if (bar) bar->SetFill(fill_);
}

void Arresting::OnFrame() {
    if (!IsShown(panel) || arrested || IsShown(arrestedPanel)) return;
    // With the default power, a steady push of 1 fills an empty bar in 0.1 seconds.
    SetFill(fill_ + scalePower * multi * Time::Delta());
    // Hiding the drained bar also ends this work until the panel is shown again.
    if (fill_ <= 0) Active(false);
    if (fill_ < 1) return;

    arrested = true;
    if (!GP::MissionRunning()) return SetShown(arrestedPanel, true);
    GP::ins()->ForceFailed();
    Active(false);
}

} // namespace ruvo
