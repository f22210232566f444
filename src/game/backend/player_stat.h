#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

struct Pack_8;

/// Sends usage counters to the back end, and forgets them. It lasts the run. Indexes travel plus one, so that 0 can
/// mean "not this event".
class player_stat : public Manager<player_stat> {
public:
    /// This run's start has been counted.
    bool active_user = false;

    /// Counts the day's first visit, and the start of the game or a return to the menu.
    void Inite();
    void League();
    void Modes(int mode);
    void Cars(int id);
    void Custom_Chest(int id);
    void Custom_Car(int id);
    void Coins(int id);

private:
    static void Send(Pack_8 counters);
};

} // namespace ruvo
