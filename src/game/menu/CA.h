#pragma once

#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

/// "Confirm alert": asks before a spending or a language change, and hands the answer to the screen that asked.
class CA : public Manager<CA> {
public:
    enum AlertId { kLanguage, kVipNotice, kCoinPack, kChest, kTicketPack, kCarChest, kDailyOffer };
    enum IconId { kNoIcon, kGemIcon, kCoinIcon };

    Ref<Object> panel;
    Ref<ui::Text> descriptionTxt, okButtonTxt, x10ButtonTxt;
    Ref<Object> cancelBtn, x10Btn;
    /// Icon k is entry k - 1.
    ObjectList icons, x10_icons;
    int alertId = 0;

    /// With `x10` a second button offers ten times the price that `okButtonText` holds.
    void OpenPanel(int _alertId, const std::string& description, const std::string& okButtonText, bool needCancelBtn,
                   int iconId, bool x10);
    void Okay();
    void Okay10();
    void Cancel();

    void OnCreate() override;
};

} // namespace ruvo
