#pragma once

#include "engine/core/Manager.h"
#include "engine/render/Handles.h"
#include "game/menu/customize/CustomizeTab.h"

namespace ruvo {

class DH;
struct Economy;
struct PD_Cars;

/// One button of the colour list.
class ColorItem : public Component {
public:
    int id = 0; ///< in the palette

    void OnPointerClick() const;
};

/// A tab whose choice is one colour of the palette, which stays a preview until it is bought.
class ColorTab : public CustomizeTab {
public:
    int curCarIdColor = 0; ///< the saved one

    void ResetCar(int carId) override;
    /// Previews a colour.
    void Handler(int id);
    void ButtonsHandler(int id);
    void Submit(int price);

    void Purchase() override;
    /// There are no cards for colours.
    void Purchase_Card() override { Purchase(); }
    void ReqVideo() override { Submit(0); }
    void PickColor(int colorId) override { Handler(colorId); }

protected:
    /// Where the tab's colour stands in the records.
    struct Rules {
        int PD_Cars::*saved;
        int Economy::*price;
        void (DH::*commit)(int id, int price);
    };

    explicit ColorTab(const Rules& rules) : rules_(rules) {}
    ~ColorTab() = default;

    /// Shows `curColorId` on the car.
    virtual void Preview() = 0;

private:
    const Rules rules_;
};

/// The tint of the windows.
class WindowsColorHandler : public Manager<WindowsColorHandler>, public ColorTab {
public:
    MaterialPtr bodyMaterial; ///< the glass

    WindowsColorHandler();

    void OnDestroy() override;

private:
    void Preview() override;
};

/// The colour of the headlights, which are lit while this tab is open.
class LightColorHandler : public Manager<LightColorHandler>, public ColorTab {
public:
    LightColorHandler();

    /// Switches the headlights of the car on show on or off.
    static void DeactiveLight(bool con);

private:
    void Preview() override;
};

} // namespace ruvo
