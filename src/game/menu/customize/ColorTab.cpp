/*
 * Sells palette colours for the body, the windows and the headlights with one flow. Each tab's
 * constructor passes member pointers to its saved field, its price and its commit, and overrides
 * only how a colour is previewed. A press goes from ColorItem through the panel to Handler, which
 * previews the colour and offers it if it differs from the saved one. Purchase and the video
 * reward both end in Submit.
 */
#include "game/menu/customize/ColorTab.h"

#include "engine/render/Material.h"
#include "engine/ui/Text.h"
#include "game/menu/CarList.h"
#include "game/menu/customize/CustomizePanelHandler.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"

namespace ruvo {

void ColorItem::OnPointerClick() const { CustomizePanelHandler::ins()->PickColor(id); }

void ColorTab::ResetCar(int carId) {
    // Shown and saved colour start out equal, so nothing is for sale until Handler picks another.
    curColorId = curCarIdColor = DH::ins()->Car(carId).*rules_.saved;
    Preview();
    ButtonsHandler(curColorId);
}

void ColorTab::Handler(int id) {
    if (id == curColorId) return;
    curColorId = id;
    Preview();
    ButtonsHandler(id);
    MarkColor();
}

void ColorTab::ButtonsHandler(int id) {
    const bool forSale = id != curCarIdColor;
    Offer(forSale);
    SetShown(videoButton, forSale && VideoLoaded());
    ui::SetText(purchaseTxt, DH::ins()->CC());
}

void ColorTab::Purchase() {
    const int price = DH::ins()->gameData.*rules_.price;
    if (DH::ins()->BudgetChecker(price, true)) Submit(price);
}

void ColorTab::Submit(int price) {
    (DH::ins()->*rules_.commit)(curColorId, price);
    Notification::Success(Msg::kColorChanged);
    // Reads the record back, so the commit must come first; otherwise the old colour would return
    // to the car.
    ResetCar(DH::kSelectedCar);
}

WindowsColorHandler::WindowsColorHandler()
    : ColorTab({&PD_Cars::windowsColor, &Economy::windowsColorCost, &DH::WindowsColor}) {}

void WindowsColorHandler::Preview() {
    constexpr float kShowroomTint = 0.13f; // light enough to see the cabin through
    bodyMaterial->SetColor("_Color", DH::CommonColors(curColorId).WithAlpha(kShowroomTint));
    // So thin a tint can be told from the next only when it is lit from within.
    constexpr float kBacklight = 0.42f;
    bodyMaterial->SetColor("_EmissionColor", DH::CommonColors(curColorId).Scaled(kBacklight));
}

// Black emission takes away the backlight that Preview put on the glass.
void WindowsColorHandler::OnDestroy() { bodyMaterial->SetColor("_EmissionColor", kBlack); }

LightColorHandler::LightColorHandler()
    : ColorTab({&PD_Cars::lightsColor, &Economy::lightColorCost, &DH::CarsLightColor}) {}

void LightColorHandler::DeactiveLight(bool con) { CarList::ins()->SetCarLightActive(con); }

void LightColorHandler::Preview() {
    // ResetCar brings every tab through its preview, whichever one is open, so without this test
    // the lights would come on for other tabs as well.
    DeactiveLight(IsActiveTab(LookTab::Lights));
    CarList::ins()->SetCarsLightColor(curColorId);
}

} // namespace ruvo
