#pragma once

#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "game/menu/AH.h"
#include "game/menu/AH_Holder.h"
#include "game/playerdata/Packs.h"
#include "game/store/Cards.h"
#include "game/store/StoreRules.h"
#include "play/LocalServer.h"
#include "play/Session.h"

namespace ruvo::store {

/// The game in its main menu, with the steps that the store's tests keep taking.
class StoreSession : public play::Session {
public:
    explicit StoreSession(std::string player = "{}", std::string edition = "googleplay", std::string serverConfig = {})
        : Session(Options(std::move(player), std::move(edition), std::move(serverConfig))) {
        WaitForMenu();
    }

    /// Taps each in turn, leaving time for screens to arrive and for the server to answer.
    void Go(std::initializer_list<std::string> targets) {
        for (const std::string& target : targets) {
            Tap(target);
            Wait(0.5);
        }
    }

    /// The message panel shows that text, in the look of a success or of a failure; then it is closed.
    void Told(const std::string& text, bool success) {
        Expect(text, 1);
        EXPECT_EQ(IsShown(Notification::ins()->successIcon), success) << text;
        Go({"MessageClose"});
    }
    void Praised(const std::string& text) { Told(text, true); }
    void Refused(const std::string& text) { Told(text, false); }
    void CloseMessage() {
        if (CanTap("MessageClose")) Go({"MessageClose"});
    }

    /// Opens the chest on the panel, which no message covers, waits for all of its cards, and leaves.
    void DealChest() {
        Tap("ClosedChest");
        ASSERT_TRUE(WaitUntil([this] { return CanTap("ChestBack"); }, 30));
        Go({"ChestBack"});
    }

    void PassTime(int seconds) { Do(Format("clock +{}", seconds)); }
    /// What every entry to the menu does to the screens.
    void PushData() {
        Holder().InitializeData(0);
        Wait(0.5);
    }
    void StartAgain() {
        Restart();
        WaitForMenu();
    }

    template <class Record>
    Record LastRequest(const std::string& method) {
        return FromJson<Record>(Server().Bodies(method).back()).value();
    }
    void RefuseRequests(const std::string& method, int message) {
        Server().Fake(method, server::Reply{.body = ToJson(Response_Pack_1{.con = false, .msg = message})});
    }

private:
    static play::SessionOptions Options(std::string player, std::string edition, std::string serverConfig) {
        play::SessionOptions options;
        options.player = std::move(player);
        options.flags.edition = std::move(edition);
        options.serverConfig = std::move(serverConfig);
        return options;
    }
};

inline int CarCards() { return std::accumulate(Player().cards.cars.begin(), Player().cards.cars.end(), 0); }

inline int AllCards() {
    int cards = CarCards();
    for (int type = 0; type < kCardTypeCount; ++type) {
        for (int rarity = 0; type != kCarCard && rarity < kCardRarityCount; ++rarity)
            cards += Holder().CardAmount(type, rarity);
    }
    return cards;
}

} // namespace ruvo::store
