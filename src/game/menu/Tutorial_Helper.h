#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"

namespace ruvo {

/// The pointers over the driving controls, by index.
namespace TutorialPointer {
enum Id : int { Left, Right, Gas, Brake, Handbrake, Nitro, Camera, Reset, Map, Position, Count };
}

/// The tutorial's parts in the driving scene.
class Tutorial_Helper : public Manager<Tutorial_Helper> {
public:
    ObjectList tut_1_ui = ObjectList(TutorialPointer::Count);
    /// The parent of the tutorial track's trigger volumes.
    Ref<Object> TutTriggers;
    /// The choice of a control scheme that goes with its hint.
    Ref<Object> ControllerPanel;

    /// Shows one pointer.
    void Tut_1_Do(int id) { SetShown(At(tut_1_ui, id).Get(), true); }
    /// Hides all pointers.
    void Tut_1() { ShowAll(tut_1_ui, false); }
    void Tut_2_1_Do() { SetShown(ControllerPanel, true); }
    void Tut_2_1_Close();
    void DeactiveTrigger() { SetShown(TutTriggers, false); }

    void OnStart() override;
};

/// Screens of the menu over which the season's hint must not appear.
struct BusyPanels {
    ObjectList panels;

    bool IsActive() const;
};

class Tutorial_Helper2 : public Manager<Tutorial_Helper2>, public BusyPanels {
public:
    /// What only the Persian interface shows of the tour.
    ObjectList faStuff;

    void FA_Stuff();
};

class Tutorial_Helper3 : public Manager<Tutorial_Helper3>, public BusyPanels {};

enum class TutorialType { controller, hadnbrake, nitrogen };

/// A volume on the tutorial track that opens a hint each time the player's car enters it.
class Tutorial_Trigger : public Component {
public:
    explicit Tutorial_Trigger(TutorialType kind) : type(kind) {}

    TutorialType type;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace ruvo
