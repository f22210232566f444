#pragma once

#include "game/store/StoreParts.h"

namespace ruvo {

/// The shop's three packs of silver tickets, bought with gold.
class Shop_TicketHandler : public Manager<Shop_TicketHandler> {
public:
    RefList<ui::Text> costs;
    /// The pack in the confirm dialog, or -1.
    int id_temp = -1;

    static std::string PackName(int id);
    void Initialize();
    void Check(int id);
    void AcceptAlert();
    static void Do(std::string_view check, int id);
};

} // namespace ruvo
