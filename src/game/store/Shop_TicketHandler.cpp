/*
 * Sells ticket packs in two steps: Check tests the budget and opens the confirm dialog, then
 * AcceptAlert takes the payment and grants the tickets through Do. The pack's index waits in
 * id_temp between the two.
 */
#include "game/store/Shop_TicketHandler.h"

#include "game/menu/CA.h"
#include "game/store/RewardTables.h"
#include "game/store/StoreRules.h"

namespace ruvo {

using namespace store;

std::string Shop_TicketHandler::PackName(int id) {
    return LH::DC("Ticket Pack ", "بسته بلیط ") + std::to_string(id + 1);
}

void Shop_TicketHandler::Initialize() { ShowNumbers(costs, Content().ticketCost); }

void Shop_TicketHandler::Check(int id) {
    const int price = At(Content().ticketCost, id);
    if (!Holder().Gem_BudgetChecker(price, true)) return;
    id_temp = id;
    const std::string name = PackName(id);
    AskToPay(CA::kTicketPack, LH::DC("Are you sure you want to buy " + name, "آیا از خرید بسته " + name + " مطمئید؟"),
             price, CA::kGemIcon);
}

void Shop_TicketHandler::AcceptAlert() {
    // Taking the index leaves -1 behind, which fails the range test, so a second accept without a
    // new Check charges nothing.
    const int id = std::exchange(id_temp, -1);
    if (InRange(kTicketPacks, id) && Holder().Gem_CostChecker(Content().ticketCost[id])) Do(Guard(), id);
}

void Shop_TicketHandler::Do(std::string_view check, int id) {
    if (InRange(kTicketPacks, id)) Holder().AddSilverTicket(check, kTicketPacks[id]);
}

} // namespace ruvo
