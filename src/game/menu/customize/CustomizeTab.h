#pragma once

#include <array>

#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// The tabs of the customisation panel, by id.
namespace LookTab {
// clang-format off
enum Id : int {
    Body, Pattern, Decal, Rims, Calipers, Spoiler, Extras, Suspension, Windows, Lights, Plate, FlyKit, Interior,
    SteeringWheel, Count
};
// clang-format on
} // namespace LookTab

/// What the fourteen tabs have in common. A tab previews a choice on the car at once, and writes it to the driven
/// car's record only when it is paid for. Any of the controls may be absent; a press that a tab has no use for does
/// nothing.
class CustomizeTab {
public:
    Ref<Object> purchaseButton, cardButton, videoButton, selectButton;
    Ref<ui::Text> purchaseTxt, cardPriceTxt, cardTxt, selectText;
    Ref<ui::Image> card_icon, card_bg, select_icon;
    int curColorId = -1; ///< the palette colour on show

    /// Drops the preview and shows that car's saved look.
    virtual void ResetCar(int carId) = 0;

    virtual void Purchase() {}
    virtual void Purchase_Card() {}
    /// The reward of a video.
    virtual void ReqVideo() {}
    /// Switches the owned part on or off.
    virtual void Deselect() {}
    /// A press in the colour list.
    virtual void PickColor(int /*colorId*/) {}
    /// Puts the markers back on the saved item.
    virtual void MarkSaved() {}

    /// The cell that shows how many such cards the player holds.
    void CardIconHandler(int card_type, int rarityColor, int amount);
    /// Hangs a marker on a button, and plays its first child's state "1".
    static void MoveMarker(Object* marker, Object* button);

protected:
    ~CustomizeTab() = default;

    static bool IsActiveTab(LookTab::Id id);
    static bool VideoLoaded();
    /// Tells the panel that `curColorId` has changed.
    static void MarkColor();

    /// Shows the ways to pay, or else the on/off switch.
    void Offer(bool forSale);
    void ShowSwitch(bool on);
};

} // namespace ruvo
