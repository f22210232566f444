#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Manager.h"
#include "engine/core/ObjectList.h"
#include "engine/ui/Fwd.h"
#include "game/playerdata/PD_Cars.h"

namespace ruvo {

/// The panel beside the stand: the viewed car's name, class and stars, and a bar for each of its six stats.
class StatsHandler : public Manager<StatsHandler> {
public:
    enum Status { kOpen, kFolded, kTuning };

    struct Row {
        Ref<ui::Image> current, maximum, preview; ///< now, at full tuning, and after the next stage
        Ref<ui::Text> value, gain, starBonus;
    };

    /// The panel's, with "1" open, "2" folded, "4" away and the flag "isTuning"; and that of its switch.
    std::array<Ref<Animator>, 2> anim;
    std::array<Row, kStatCount> rows; ///< by `Stat`
    Ref<ui::Text> carNameTxt, carClassTxt;
    Ref<ui::Button> transBtn;
    ObjectList stars;
    int status = kOpen, lastStatus = kOpen;

    /// All of it; the bars glide from the car viewed before.
    void SetData();
    /// One stat and the stars. With `onUp` its bars do not glide.
    void SetData(int id, bool onUp);
    /// Shows what the next stage of that stat would bring.
    void UpdateChecker(int id);
    /// Takes that preview away.
    void ResetData();

    /// A state of the panel's animator; an empty name folds an open panel and opens a folded one.
    void OpenPanel(std::string_view animName);
    /// The tuning screen's layout.
    void OpenPanel();

    void SetStarsData();
    void StarStats();
    void ClassColorHandler();
    void SetClassColor(Color topLeft, Color topRight, Color bottomLeft, Color bottomRight);

private:
    void SetStatData(Stat stat, bool onUp);
    Routine MoveBar(Ref<ui::Image> bar, float from, float to, bool atOnce);
};

/// Shows one of several rings.
class TierRingHandler : public Component {
public:
    ObjectList rings;

    void Inite(int id) { Change(id); }
    void Change(int id) { ShowOnly(rings, id); }
};

} // namespace ruvo
