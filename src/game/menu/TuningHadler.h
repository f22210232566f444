#pragma once

#include "engine/core/Manager.h"
#include "game/menu/GarageWidgets.h"

namespace ruvo {

class HoldButton;

/// The tuning screen: one of the viewed car's six lines is chosen, and raised by a stage for coins.
class TuningHadler : public Manager<TuningHadler>, public MainButtons {
public:
    enum PanelText { kName, kPrice, kStage, kDescription, kPanelTexts };

    std::vector<Ref<ui::Text>> panelTexts = std::vector<Ref<ui::Text>>(kPanelTexts);
    ObjectList upFills; ///< a mark for each stage
    Ref<ui::Button> buyBtn;
    Ref<ui::Text> btnTxt;
    Ref<ui::Image> bgIcon;
    std::vector<ui::Sprite> bgSprites; ///< by line
    Ref<HoldButton> holdBtn;
    Ref<Object> priceIconPanel;

    struct LineName {
        const char *en, *fa;
    };
    static LineName NameOf(int line);

    void MainButtonsPanel(int id);
    /// Shows the line again, even when it is the one on show.
    void ResetMainButtons() { ResetMainButtons(curMainButtonId); }
    void ResetMainButtons(int id);
    /// Buys the chosen line's next stage, if it has one.
    void Purchase();

private:
    void Handler(int id);
};

} // namespace ruvo
