#pragma once

#include <mutex>

#include "engine/core/Random.h"
#include "game/playerdata/Packs.h"
#include "server/Config.h"
#include "server/HttpServer.h"
#include "server/Store.h"

namespace ruvo::server {

/// The stand-in for the game's back end: every operation that the client calls, under its own name.
class Backend {
public:
    /// `file` holds the records; without one they last as long as this does. `seed` decides the account ids.
    Backend(Config config, const std::string& file, std::uint64_t seed);

    /// Answers a POST to "/`method`" at the stamp `now`. From any thread; a request that fails changes nothing.
    Reply Answer(const std::string& method, const std::string& body, double now);
    /// Reads or changes an account as an operator would. False when there is none.
    bool Edit(const std::string& uniqId, const std::function<void(Account&)>& change);

private:
    /// Nothing for a malformed body.
    using Operation = std::optional<std::string> (*)(Backend&, const std::string& body);

    template <auto Member>
    static std::optional<std::string> Call(Backend& backend, const std::string& body);

    // Accounts (Backend_Accounts.cpp)
    Response_Pack_1 InitializeData(const Pack_1& request);
    Response_Pack_2 SendData(const Pack_2& request);
    Response_Pack_1 SendPlayerData(const Pack_2& request);
    Response_Pack_2 LoadData(const Pack_1& request);
    Response_Pack_3 LoadDataWithEmailAndPassword(const Pack_1& request);
    Response_Pack_3 LoadNewPlayerDataWithPassword(const Pack_1& request);
    Response_Pack_3 LoadDataWithGoogleServiceRequest(const Pack_1& request);
    Response_Pack_1 LoadDataWithDevice(const Pack_1& request);
    Response_Pack_4 RecoverDataWithEmail(const Pack_1& request);
    Response_Pack_1 SetDeviceId(const Pack_1& request);
    Response_Pack_1 SetNickName(const Pack_1& request);
    Response_Pack_1 SaveAccountData(const Pack_12& request);
    Account NewAccount(const Pack_2& request);
    /// The account that an upload names, when it comes from the account's device.
    std::optional<Account> Uploader(const Pack_2& request);

    // The league (Backend_League.cpp)
    Response_Pack_5 FindOpponent(const EmptyPack& request);
    Response_Pack_1 FindOpponent_HandlePoints(const Pack_3& request);
    Response_Pack_6 Send_League_Data(const Pack_4& request);
    Response_Pack_7 Leaderboard(const EmptyPack& request);
    Response_Pack_10 ResetLeagueSeason(const Pack_9& request);
    Response_Pack_10 League_CollectRewards(const Pack_10& request);
    Response_Pack_1 OpenChest(const Pack_5& request);
    Response_Pack_1 ChestRewards(const Pack_5& request);
    Response_Pack_1 UpdateChestTimer(const Pack_5& request);

    // Gifts and purchases (Backend_Rewards.cpp)
    Response_Pack_1 SetVIP(const Pack_6& request);
    Response_Pack_6 NouroozClaim(const Pack_13& request);
    Response_Pack_11 CheckReferralCode(const Pack_11& request);
    Response_Pack_1 RegisterGiftData(const GiftData& request);
    Response_Pack_1 SetGiftData(const GiftData& request);
    Response_Pack_9 GetWGList(const GiftData&) { return {}; }
    /// For reports that the stand-in has no use for.
    template <class Report>
    Response_Pack_1 Acknowledge(const Report&) {
        return Outcome(true);
    }

    static Response_Pack_1 Outcome(bool done);
    /// Stores the account if there is one and `change` accepts.
    Response_Pack_1 Change(std::optional<Account> account, const std::function<bool(Account&)>& change);
    Shared Common();
    /// How many periods of that many days have passed since the first start, and the stamp at which this one ends.
    int PeriodsPassed(double days);
    double PeriodEnd(double days);
    int Season() { return config_.firstSeason + PeriodsPassed(config_.seasonDays); }

    const Config config_;
    const int vipMarker_;
    std::mutex mutex_;
    Store store_;
    RandomStream ids_;
    double now_ = 0;
};

} // namespace ruvo::server
