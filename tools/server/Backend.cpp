/*
 * Dispatches a posted body to a member function by name: the JSON is read into that member's
 * request type, the member runs as one store transaction, and its response goes back as JSON. One
 * mutex covers requests and an operator's edits. `now_` holds the stamp of the latest request,
 * from which periods are counted.
 */
#include "server/Backend.h"

#include <map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/GameData.h"

namespace ruvo::server {
namespace {

// Needs no body because it is never called: decltype reads the request type off a member's
// signature.
template <class Response, class Request>
Request RequestOf(Response (Backend::*)(const Request&));

} // namespace

Backend::Backend(Config config, const std::string& file, std::uint64_t seed)
    : config_(std::move(config)), vipMarker_(GameData::Load().vipChecker[0]), store_(file), ids_(seed) {}

template <auto Member>
std::optional<std::string> Backend::Call(Backend& backend, const std::string& body) {
    const auto request = FromJson<decltype(RequestOf(Member))>(body);
    if (!request) return std::nullopt;
    return ToJson((backend.*Member)(*request));
}

Reply Backend::Answer(const std::string& method, const std::string& body, double now) {
// Uses the member's name as the method's name; the entries written out below are those where the
// two differ.
#define OPERATION(name) \
    { #name, &Call < &Backend::name> }
    // clang-format off
    static const std::map<std::string, Operation> kOperations = {
        OPERATION(InitializeData), OPERATION(SendData), OPERATION(SendPlayerData), OPERATION(LoadData),
        OPERATION(LoadDataWithEmailAndPassword), OPERATION(LoadNewPlayerDataWithPassword),
        OPERATION(LoadDataWithGoogleServiceRequest), OPERATION(LoadDataWithDevice), OPERATION(RecoverDataWithEmail),
        OPERATION(SetDeviceId), OPERATION(SetNickName), OPERATION(SaveAccountData),

        OPERATION(FindOpponent), OPERATION(FindOpponent_HandlePoints), OPERATION(Send_League_Data),
        OPERATION(Leaderboard), OPERATION(ResetLeagueSeason), OPERATION(League_CollectRewards),
        OPERATION(OpenChest), OPERATION(ChestRewards), OPERATION(UpdateChestTimer),

        OPERATION(SetVIP), OPERATION(NouroozClaim), OPERATION(CheckReferralCode), OPERATION(RegisterGiftData),
        OPERATION(SetGiftData), OPERATION(GetWGList),

        {"PurchaseData", &Call<&Backend::Acknowledge<PurchaseData>>},
        {"SendPlayerStat", &Call<&Backend::Acknowledge<Pack_8>>},
        {"SetLeaderWinners", &Call<&Backend::Acknowledge<WinnerData>>},
    };
    // clang-format on
#undef OPERATION
    const auto operation = kOperations.find(method);
    if (operation == kOperations.end()) return {Reply::kNotFound};

    // std::mutex does not recurse, so an operation must not call Edit or Answer.
    const std::lock_guard lock(mutex_);
    now_ = now;
    std::optional<std::string> answer;
    try {
        // An exception leaves through the store's transaction before it is caught and becomes a
        // server error; an unreadable body merely leaves `answer` empty and gives a bad request.
        store_.Atomically([&] { answer = operation->second(*this, body); });
    } catch (const std::exception& fault) {
        Log::Error("{} failed: {}", method, fault.what());
        return {Reply::kServerError};
    }
    return answer ? Reply{Reply::kOk, *answer} : Reply{Reply::kBadRequest};
}

bool Backend::Edit(const std::string& uniqId, const std::function<void(Account&)>& change) {
    const std::lock_guard lock(mutex_);
    const auto accept = [&change](Account& account) {
        change(account);
        return true;
    };
    return Change(store_.ById(uniqId), accept).con;
}

Response_Pack_1 Backend::Outcome(bool done) { return {done, done ? Msg::kDone : Msg::kSomethingWentWrong}; }

Response_Pack_1 Backend::Change(std::optional<Account> account, const std::function<bool(Account&)>& change) {
    // The callback works on a copy, so what a refused change did to it is lost.
    const bool accepted = account && change(*account);
    if (accepted) store_.Put(*account);
    return Outcome(accepted);
}

Shared Backend::Common() {
    // The first call that finds no record fixes the start of the periods at the current stamp.
    if (auto shared = store_.GetShared()) return *shared;
    const Shared first{.firstStart = now_, .board = {.Lists = config_.board}};
    store_.Put(first);
    return first;
}

int Backend::PeriodsPassed(double days) {
    // Whole periods: 10 days at 7 a period give 1, and that period ends at day 14. A stamp before
    // the start gives 0, and the upper bound keeps the cast within int.
    return static_cast<int>(Clamp((now_ - Common().firstStart) / (days * kSecondsPerDay), 0.0, 1e9));
}

double Backend::PeriodEnd(double days) {
    return Common().firstStart + (PeriodsPassed(days) + 1) * days * kSecondsPerDay;
}

} // namespace ruvo::server
