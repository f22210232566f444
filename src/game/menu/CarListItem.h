#pragma once

#include "game/menu/GarageWidgets.h"
#include "game/vehicle/SetCarDetails.h"

namespace ruvo {

/// One button of the garage's carousel, and the parts of its car's model. The part setters only change what is shown,
/// and do nothing until the model has been made.
class CarListItem : public Component {
public:
    int id = 0;     ///< its position in the carousel
    int uniqId = 0; ///< its car's id
    /// What the model's look will say, known before there is a model.
    bool iraniCar = false, canPlay = true;
    Ref<Object> LockPanel, selectedPanel;
    ObjectList stars;
    /// Null until the car is first viewed.
    Ref<SetCarDetails> details;

    void Inite(int position) { id = position; }
    void Inite(int carId, bool isLock);
    void Lock(bool locked) { SetShown(LockPanel, locked); }
    void Selected(bool selected) { SetShown(selectedPanel, selected); }
    void IniteStars(int count) { ShowFirst(stars, count); }
    void ViewItem() const;

    void SetRing(int item);
    /// A car that is not owned keeps its first calipers.
    void SetBrake(int item);
    /// The saved spoiler stays off while it is switched off; the factory's then stands in, if there is one.
    void SetSpoiler(int item);
    void SetSpoilerColor(int spoilerId, int colorId);
    /// On while it is switched on, or being tried before its purchase.
    void SetPoliceLight();
    void SetCarsLightColor(int colorId);
    void SetCarLightActive(bool on);
    void SetCarsPlate(const std::string& text);
    void SetInterior(int item, int colorId);
    void SetSteeringWheel(int item, int colorId);
    void SetFlyActive(bool on);
};

} // namespace ruvo
