/*
 * Sorts the playable car ids into one list per class. The lists are filled before the special
 * offers start, so that these find them complete.
 */
#include "game/playerdata/ActiveCars.h"

#include "engine/core/Lists.h"
#include "game/menu/CarList.h"
#include "game/store/Shop_SpecialOffers.h"

namespace ruvo {

void ActiveCars::Initialize(double timer) {
    List_D();
    List_C();
    List_B();
    List_A();
    List_S();
    if (auto* offers = Shop_SpecialOffers::ins()) offers->Initialize(timer);
}

const std::vector<int>& ActiveCars::ListOf(int carClass) const {
    return *At(std::array{&list_d, &list_c, &list_b, &list_a, &list_s}, carClass, &list_d);
}

std::vector<int> ActiveCars::Playable(int firstId, int endId) {
    std::vector<int> ids;
    for (int id = firstId; id < endId; ++id) {
        // Without a CarList every id in the range counts as playable; `endId` itself is excluded.
        if (!CarList::ins() || CarList::ins()->CanPlay(id)) ids.push_back(id);
    }
    return ids;
}

} // namespace ruvo
