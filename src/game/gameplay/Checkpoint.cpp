/*
 * Sorts out who drove through a checkpoint while a mission runs. The player's car sounds the
 * pick-up and informs the rule of the mission type, and in a race every racer's own progress is
 * then updated, the player's included if it has a RacerData. Showing and hiding affects only the
 * mesh and the minimap icon.
 */
#include "game/gameplay/Checkpoint.h"

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "game/gameplay/GP.h"
#include "game/gameplay/GP_Freight.h"
#include "game/gameplay/GP_MultyPoints.h"
#include "game/gameplay/GP_MultySpeed.h"
#include "game/gameplay/GP_NoDamage.h"
#include "game/gameplay/GP_Park.h"
#include "game/gameplay/GP_Race.h"
#include "game/gameplay/GP_Speed.h"
#include "game/gameplay/RacerData.h"
#include "game/playerdata/SFXHandler.h"
#include "game/world/MiniMap_Icons.h"

namespace ruvo {

void Checkpoint::ObjectsVisibility(bool shown, float size) {
    constexpr float kIconMetres = 44;
    SetShown(mesh, shown);
    // `size` is a share of the full icon: kNext gives 0.9 * 44 = 39.6.
    if (minimapIcon) minimapIcon->Visibility(shown, size * kIconMetres);
}

void Checkpoint::Show(const Object* checkpoint, bool shown, float size) {
    if (auto* found = checkpoint ? checkpoint->Get<Checkpoint>() : nullptr) found->ObjectsVisibility(shown, size);
}

void Checkpoint::OnTriggerEnter(Collider& other) {
    if (!GP::MissionRunning()) return;
    if (other.Tag() == Tags::kCurrentCar) {
        SFXHandler::Buttons(Sfx::kPickUp);
        TellRule();
    }
    // The pass may have ended the race, or begun its next attempt.
    if (type != GP_Type::race || !GP::OnRaceMode() || GP::CountingDown()) return;
    // The record is looked up on the body's object, as the collider that entered may be just a
    // part of the car.
    if (auto* racer = other.BodyObject().Get<RacerData>()) racer->PassCheckpoint(id);
}

// The rule's manager is used without a null check, so a checkpoint's `type` must match a rule that
// exists while the mission runs.
void Checkpoint::TellRule() {
    switch (type) {
    case GP_Type::race: GP_Race::ins()->Checkpoint(id); break;
    case GP_Type::freight: GP_Freight::ins()->Checkpoint(); break;
    case GP_Type::multyPoints: GP_MultyPoints::ins()->Checkpoint(id); break;
    case GP_Type::speed: GP_Speed::ins()->Checkpoint(); break;
    case GP_Type::noDamage: GP_NoDamage::ins()->Checkpoint(); break;
    case GP_Type::multySpeed: GP_MultySpeed::ins()->Checkpoint(id); break;
    case GP_Type::park: GP_Park::ins()->Checkpoint(); break;
    default: break;
    }
}

} // namespace ruvo
