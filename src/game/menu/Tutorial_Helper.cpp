/*
 * Shows and hides the tutorial's parts in the driving scene and the menu. A trigger volume asks
 * TutorialHandler for its hint, and that handler calls back into Tutorial_Helper for the pointers
 * and the control choice.
 */
#include "game/menu/Tutorial_Helper.h"

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/menu/TutorialHandler.h"
#include "game/playerdata/LH.h"

namespace ruvo {

void Tutorial_Helper::OnStart() {
    // The triggers appear only at the race step and while a hint, such as the welcome, is open.
    if (!TutorialHandler::Get(TutorialStep::kRace) || !TutorialHandler::HintOpen()) return;
    Tut_1();
    SetShown(TutTriggers, true);
}

void Tutorial_Helper::Tut_2_1_Close() {
    // TutorialHandler::Close hides only the pointers, so this panel is put away here.
    SetShown(ControllerPanel, false);
    if (auto* tutorial = TutorialHandler::ins()) tutorial->Close(Hint::Controls);
}

bool BusyPanels::IsActive() const {
    for (const Object* panel : panels) {
        if (IsShown(panel)) return true;
    }
    return false;
}

void Tutorial_Helper2::FA_Stuff() { ShowAll(faStuff, LH::IsFa()); }

void Tutorial_Trigger::OnTriggerEnter(Collider& other) {
    auto* tutorial = TutorialHandler::ins();
    if (!tutorial || other.Tag() != Tags::kCurrentCar) return;
    switch (type) {
    case TutorialType::controller: return tutorial->Handler_2_1();
    case TutorialType::hadnbrake: return tutorial->Handler_4();
    case TutorialType::nitrogen: return tutorial->Handler_3();
    }
}

} // namespace ruvo
