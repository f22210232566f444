/*
 * Keeps the player's side of the gift draw: the countdown, the registration form, the entry count
 * and the list of winners. Initialize sets all of it from the server's data and decides through
 * `gotData` whether the player takes part; until then SetGiftData sends nothing. Registering only
 * fills and locks the form, and leaves `gotData` to the next Initialize.
 */
#include "game/backend/WG.h"

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "game/backend/CheckConnection.h"
#include "game/backend/Forms.h"
#include "game/backend/Replies.h"
#include "game/menu/GiftWinnersItem.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/LH.h"
#include "game/store/CafePayment.h"

namespace ruvo {
namespace {

/// The draw counts a registration as the player's only with a number of exactly this many characters.
constexpr int kRegisteredNumberLength = 11;

} // namespace

void WG::Initialize(const std::optional<GiftData>& data, const std::vector<WinnerData_Item>& winner, double drawTime) {
    // Turns the stamp into seconds left. A draw already past gives zero or less, which ShowTimer
    // words as the end of the season and OnFrame leaves alone.
    timer = drawTime - CF::GetCurTime();
    ShowTimer();
    gotData = false; // the account may be another than before
    if (data && CharCount(data->number) == kRegisteredNumberLength) {
        gotData = true;
        points = data->points;
        ShowForm(*data);
    }
    // Each row is hidden first, so rows beyond the last winner don't keep an earlier list. Winners
    // beyond the last row are left out. Ranks start at 1, and the last argument marks the player's
    // own row.
    for (int i = 0; i < Count(items); ++i) {
        SetShown(items[i], false);
        if (!items[i] || i >= Count(winner)) continue;
        items[i]->Set(std::to_string(i + 1), winner[i].real_name, winner[i].number,
                      winner[i].uniqId == DH::ins()->serverData.uniqId);
    }
}

void WG::ShowForm(const GiftData& data) {
    FillField(nameIF, data.realName);
    FillField(numberIF, data.number);
    SetUsable(signUpButton, false);
    ui::SetText(pointsTxt, std::to_string(data.points));
}

// The countdown goes on while the panel is hidden, and only the text waits until it shows.
void WG::OnFrame() {
    if (timer <= 0) return;
    timer -= Time::Delta();
    if (IsShown(panel)) ShowTimer();
}

void WG::ShowTimer() {
    ui::SetText(timerTxt, timer <= 0 ? LH::DC("END OF SEASON", "پایان فصل") : CF::GetTime_AllMethod(timer));
}

void WG::RegisterGiftData() {
    constexpr int kShortestName = 4;
    // Filled by position: id, number, name, and the 1 that ShowForm displays as the first entry.
    const GiftData entry{DH::ins()->serverData.uniqId, numberIF->Value(), nameIF->Value(), 1};
    if (!Holds(CharCount(entry.realName) >= kShortestName, Msg::kNameTooShort) ||
        !Holds(IsPhoneNumber(entry.number), Msg::kBadPhoneNumber))
        return;
    // Entries count from the next configuration reply, which tells whether the server holds the registration.
    AskServer<Response_Pack_1>("RegisterGiftData", entry, [entry](const Response_Pack_1& reply) {
        if (ins()) ins()->ShowForm(entry);
        Notification::Success(reply.msg);
    });
}

void WG::SetGiftData() {
    if (!gotData) return;
    const auto onReply = [this](bool err, const std::string&) {
        if (err) return;
        // Raised only after a request without an error, so a failed one leaves the shown count
        // alone. The bound keeps the signed addition from overflowing, which would be undefined.
        if (points < INT32_MAX) ++points;
        ui::SetText(pointsTxt, std::to_string(points));
        Notification::Success(Msg::kDrawPointAdded);
    };
    // The handler uses `this`, hence WhileAlive around it.
    Client::Request(WhileAlive(onReply), "SetGiftData", GiftData{.uniqId = DH::ins()->serverData.uniqId}, false, false);
}

void WG::OpenPanel(bool open) { SetShown(panel, open); }

void WG_OpenPanel::Open() {
    if (CheckConnection::RequireData() && WG::ins()) WG::ins()->OpenPanel(true);
}

void WG_OpenPanel::DisconnectPanel(bool connected) {
    if (CafePayment::IsIran()) SetShown(disconnectPanel, connected);
}

// No handler is given, so nothing here reads the reply.
void RequestForWGList::Doooooooooo() { Client::Request({}, "GetWGList", GiftData{}, false, false); }

} // namespace ruvo
