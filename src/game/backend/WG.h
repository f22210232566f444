#pragma once

#include <optional>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"
#include "game/playerdata/ServerData.h"

namespace ruvo {

class GiftWinnersItem;

/// The weekly gift draw: once registered, the player gains an entry with every finished race or mission. It lasts the
/// run, since races end outside the menu; each menu gives it its panel.
class WG : public Manager<WG> {
public:
    Ref<Object> panel;
    Ref<ui::TextField> nameIF, numberIF;
    Ref<ui::Button> signUpButton;
    Ref<ui::Text> pointsTxt, timerTxt;
    std::vector<Ref<GiftWinnersItem>> items;
    int points = 0;
    double timer = 0;     ///< seconds until the draw
    bool gotData = false; ///< the player is registered

    /// `drawTime` is a stamp.
    void Initialize(const std::optional<GiftData>& data, const std::vector<WinnerData_Item>& winner, double drawTime);
    void RegisterGiftData();
    /// One more entry.
    void SetGiftData();
    void OpenPanel(bool open);

    void OnFrame() override;

private:
    /// Fills the form and locks it.
    void ShowForm(const GiftData& data);
    void ShowTimer();
};

/// The menu's button for the draw.
class WG_OpenPanel : public Manager<WG_OpenPanel> {
public:
    /// In the Persian editions it shows while the game is connected.
    Ref<Object> disconnectPanel;

    void Open();
    void DisconnectPanel(bool connected);
};

/// For an operator: has the server list the registrations.
class RequestForWGList : public Component {
public:
    void Doooooooooo();
};

} // namespace ruvo
