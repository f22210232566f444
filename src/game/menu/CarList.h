#pragma once

#include <functional>
#include <string>

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/core/Signal.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

class CarListItem;
class Inventory_Item;
class Kovra_CarControllerV3;
class MenuCameraControll;

/// The garage: the carousel of cars, the model on the stand and the three ways to buy a car. Viewing a car that the
/// player owns makes it the driven one. Its code is spread over `CarList*.cpp` by topic.
class CarList : public Manager<CarList> {
public:
    enum Payment { kCoins, kGems, kCards };
    /// Canvas units between two buttons.
    static constexpr int btnDistance = 350;

    Ref<ui::ScrollList> panel;
    std::vector<Ref<CarListItem>> btns; ///< by car id
    /// Makes a car's model on the stand, hidden. It is asked once for each car, when that is first viewed.
    std::function<Object&(int carId)> makeModel;
    Ref<MenuCameraControll> cam;
    std::vector<float> camDistance; ///< by car id
    Ref<ui::Text> carCountText, carCount2Text, carPriceText, carGemPriceText, cardPriceTxt, carPricePanelText;
    Ref<Object> buyButton, cardButtonObj, customizeButton, driveButton, tuningButton, buyPanel;
    Ref<ui::Image> priceIcon, buyBtnColor;
    ui::Sprite coinSP, gemSP;
    Ref<Inventory_Item> card;
    /// The distance at which a car is meant to be reached. No car is locked by it, so the panel stays hidden.
    Ref<Object> kmPanel;
    Ref<ui::Text> kmLockPriceTxt, curKmTxt, kmNeededToUnlockTxt;
    Ref<ui::Image> KM_Fill;
    /// Another car has come on the stand.
    Signal<int> onModelShown;

    std::vector<Ref<CarListItem>> btnList; ///< those of this edition, in the carousel's order
    int curBtn = 0;                        ///< the car viewed; during a drag, the one nearest the centre
    int lastBtn = 0;                       ///< the one viewed before
    int selectedItem = 0;                  ///< the one that the player drives
    int minBtnNum = 0;                     ///< the position that the strip settles on
    int carBought = 0;
    int costId = kCoins;
    bool dragging = false;
    bool isSelectTarget = false; ///< the strip goes to a chosen button, not to the nearest

    // The carousel

    /// Hides the cars that this edition withholds.
    void InitializeIraniCars();
    /// Lays the carousel out from the player's data and views the driven car.
    void CleanUpList();
    /// After a grant, which has made that car the driven one.
    void SynceWithPayment(int id);
    void IniteStars();
    /// Of the button in the centre.
    void StarsHandler(int s);
    /// False for a car that this edition withholds.
    bool CanPlay(int id) const;

    void StartDrag();
    void StopDrag();
    /// 1 for the next car, anything else for the one before.
    void ToSides(int v);
    void OnFrame() override;

    // Viewing

    void SelectItem(int id) { ViewCar(id); }
    void CurrentItem(int id) { ViewCar(id); }
    void ToCurrentCar() { ViewCar(selectedItem); }
    void ViewCar() { ViewCar(selectedItem); }
    /// Back from the free view, it stays with the car that was on show.
    void ViewCar(int id);
    /// On leaving the garage: back to the driven car.
    void ResetCar();
    void SetCarAo() const;
    void RentCar() { selectedItem = curBtn; }
    void ReqVideo_Rent() { RentCar(); }
    /// Whether the player owns the viewed car.
    bool CheckBought() const;
    Kovra_CarControllerV3* GetCurrentCarScript() const { return ControllerOf(curBtn); }

    // Buying

    /// `id` is a `Payment`. The panel opens only when the player can pay.
    void OpenBuyPanel(int id);
    void CloseBuyPanel() { SetShown(buyPanel, false); }
    void BuyCar();

    // Previews on the viewed car; nothing is saved

    void SetRings(int id);
    void SetBrake(int id);
    void SetSpoiler(int id);
    void SetSpoilerColor(int spoilerId, int colorId);
    void SetPoliceLight();
    void SetCarsLightColor(int id);
    void SetCarLightActive(bool con);
    void SetCarPlate(const std::string& t);
    void SetInterior(int id, int colorId);
    void SetSteeringWheel(int id, int colorId);
    void SetSuspension_FrontWheel(float v);
    void SetSuspension_ReartWheel(float v);
    void SetSuspension_CamberFront(float v);
    void SetSuspension_CamberRear(float v);
    void CarToFly();
    void FlyToCar();

private:
    void LineUpButtons();
    void MarkOwnership();
    void FindNearest();
    void ViewDrivenCar();
    void Present(int id);
    void ViewCarHandler(int id);
    void ShowOffer(int id);
    void KMHandler(int id);
    bool CanPay() const;
    void Pay();
    CarListItem& Viewed() const;
    Kovra_CarControllerV3* ControllerOf(int id) const;

    Ref<Object> onStand_;
};

} // namespace ruvo
