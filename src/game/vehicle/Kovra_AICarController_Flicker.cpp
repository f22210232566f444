/*
 * Runs an endless routine that hides and shows a car's meshes and its driver in short bursts, with
 * seconds of calm between them. MeshDeactivate judges by the first collected mesh, so until the
 * routine has gathered the meshes the car counts as visible.
 */
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/GameManager.h"
#include "game/playerdata/CF.h"
#include "game/vehicle/Kovra_AICarController.h"
#include "game/vehicle/SetCarDetails.h"

namespace ruvo {

using Driver = Kovra_AICarController;

void Driver::SuperAIHandler() {
    if (GameManager::OnlineMode() && isSuperAI) StartRoutine(Flicker());
}

bool Driver::MeshDeactivate() const { return isSuperAI && !body_.empty() && body_[0] && !body_[0]->Enabled(); }

Routine Driver::Flicker() {
    body_.clear();
    for (MeshRenderer* renderer : Owner().AllInChildren<MeshRenderer>()) body_.emplace_back(renderer);
    for (;;) {
        co_await Seconds(static_cast<float>(CF::GetRandomValue(3, 10)));
        // An even count starts hidden and ends shown, so the car is visible through each pause. A
        // draw of 2 gives hidden, shown, hidden, shown.
        for (int halves = 2 * CF::GetRandomValue(1, 4); halves > 0; --halves) {
            ShowBody(halves % 2 == 1);
            co_await Seconds(CF::GetRandomValue_Float(0.01f, 0.1f));
        }
    }
}

void Driver::ShowBody(bool shown) {
    for (MeshRenderer* renderer : body_) {
        if (renderer) renderer->SetEnabled(shown);
    }
    if (carDetail) SetShown(carDetail->character, shown);
}

} // namespace ruvo
