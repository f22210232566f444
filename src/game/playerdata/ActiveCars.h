#pragma once

#include <vector>

#include "engine/core/Manager.h"
#include "game/playerdata/CarClasses.h"

namespace ruvo {

/// The ids of each class that can be played in this edition, for the shop's draws of car cards.
class ActiveCars : public Manager<ActiveCars> {
public:
    /// Where each class's ids end.
    int type_d = kCarClasses[0].endId, type_c = kCarClasses[1].endId, type_b = kCarClasses[2].endId,
        type_a = kCarClasses[3].endId, type_s = kCarClasses[4].endId;
    std::vector<int> list_d, list_c, list_b, list_a, list_s;

    /// Fills the lists, then starts the special offers with the time that is left of them.
    void Initialize(double timer);
    void List_D() { list_d = Playable(0, type_d); }
    void List_C() { list_c = Playable(type_d, type_c); }
    void List_B() { list_b = Playable(type_c, type_b); }
    void List_A() { list_a = Playable(type_b, type_a); }
    void List_S() { list_s = Playable(type_a, type_s); }
    /// By class number; class D's for an unknown one.
    const std::vector<int>& ListOf(int carClass) const;

private:
    static std::vector<int> Playable(int firstId, int endId);
};

} // namespace ruvo
