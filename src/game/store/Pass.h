#pragma once

#include <span>

#include "game/store/StoreParts.h"

namespace ruvo {

class Pass_Item;

/// The season's screen: a track of rewards for everyone, and a second one for the owners of the pass.
class Pass : public Manager<Pass> {
public:
    /// The track's measures: the upper bar starts at the inset and grows by a step for each level.
    static constexpr float kInset = 304;
    static constexpr float kStep = 392;

    Ref<Object> panel;
    /// Marks the pass track as not bought.
    Ref<Object> offObject;
    Ref<ui::Text> timerTxt, activateButtonTxt, realPrice_txt;
    Ref<ui::Button> nextSeasonBtn;
    Ref<ui::Image> xpFill, down_xpFill;
    Ref<ui::Rect> xpFill_rect;
    RefList<ui::Text> numbersColor;
    Ref<ui::Text> down_xpTxt, down_prevTxt, down_nextTxt;
    RefList<Pass_Item> free, vip;
    double timer = 0;
    /// Cells that are reached and not claimed.
    int hasReward = 0;

    void Initialize(std::span<const int> f, std::span<const int> v, double t, bool activate);
    void Active(bool con);
    /// The next-season button.
    void ResetSeason();
    static int XP();
    static int Season();
    bool Activated() const;
    /// The index of the first cell that is not reached, or of the last.
    int CalculateXP() const;

    void OnFrame() override;

private:
    void ShowTimer();
    void ShowPrice(bool activate);
    void SynceXP();
};

/// The season's widget in the main menu.
class Pass_Holder : public Manager<Pass_Holder> {
public:
    Ref<ui::Image> main_xpFill;
    Ref<ui::Text> main_xpTxt, main_seasonName;

    void SyncData(float fill, const std::string& xpText, const std::string& season);
};

/// Opens and closes the season's screen.
class Pass_OpenHelper : public Component {
public:
    static void Do(bool con);
};

} // namespace ruvo
