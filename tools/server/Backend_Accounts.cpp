/*
 * Answers the game's account calls: finding an account by device, taking uploads, handing out both
 * documents, signing in and linking. An account's `ServerData` and `PlayerData` share some fields,
 * such as the device and the email, which are kept equal here. Ordinary calls find their account
 * through `store_.Current`, which insists on the device that holds it now; a sign-in goes by email
 * or `store_.Claimed` and a password, then `MoveToDevice`. Edits are made to a copy and last only
 * once the store takes it back.
 */
#include "game/backend/LeagueRules.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Messages.h"
#include "server/Backend.h"

namespace ruvo::server {
namespace {

/// The account's identity is the server's to say, whatever an upload holds.
void TakePlayer(Account& account, const PlayerData& uploaded) {
    account.pd = uploaded;
    account.pd.uniqId = account.sd.uniqId;
    account.pd.deviceId = account.sd.deviceId;
    account.pd.profile.email = account.sd.email;
    account.pd.profile.password = account.sd.password;
    account.pd.profile.googleId = account.sd.googleId;
    account.pd.isSynced = account.pd.accountCreated = true;
}

/// Until its first "LoadData" a game holds a blank `ServerData`, whose figures mean nothing.
bool IsLoaded(const ServerData& uploaded) { return !uploaded.uniqId.empty(); }

// A game that has not loaded yet is known by the id in `pd`. That can be blank too, and the store
// then searches by device. The result refers into `request`, so it must not outlive it.
const std::string& UploaderId(const Pack_2& request) {
    return IsLoaded(request.sd) ? request.sd.uniqId : request.pd.uniqId;
}

const std::string& UploaderDevice(const Pack_2& request) {
    return request.sd.deviceId.empty() ? request.pd.deviceId : request.sd.deviceId;
}

// An account made without an email has no password; without the first test a blank attempt would
// equal it and open the account.
bool Opens(const Account& account, const std::string& password) {
    return !password.empty() && account.sd.password == password;
}

Response_Pack_3 Documents(const Account& account, int msg) { return {true, msg, account.sd, account.pd}; }

Response_Pack_1 Found(const std::optional<Account>& account, int msg) {
    return account ? Response_Pack_1{true, msg, account->sd.uniqId} : Response_Pack_1{false, Msg::kAccountNotFound};
}

} // namespace

Response_Pack_1 Backend::InitializeData(const Pack_1& request) {
    return Found(store_.SignedUpByDevice(request.deviceId), Msg::kInitialized);
}

Response_Pack_1 Backend::LoadDataWithDevice(const Pack_1& request) {
    return Found(store_.SignedUpByDevice(request.deviceId), Msg::kDeviceAccountFound);
}

std::optional<Account> Backend::Uploader(const Pack_2& request) {
    return store_.Current(UploaderId(request), UploaderDevice(request));
}

Account Backend::NewAccount(const Pack_2& request) {
    // Ids run from 1000000000 to 9999999998, so each has ten digits: a draw of 9000000000 leaves
    // the remainder 1 and gives 1000000001. The loop draws again while the id is taken.
    constexpr std::uint64_t kFirstId = 1'000'000'000, kIdCount = 8'999'999'999;
    Account account;
    ServerData& sd = account.sd;
    do {
        sd.uniqId = std::to_string(kFirstId + ids_.Next() % kIdCount);
    } while (store_.ById(sd.uniqId));
    sd.deviceId = UploaderDevice(request);
    sd.nickName = request.pd.profile.nickName;
    sd.joinTime = sd.lastSeen = now_;
    sd.marketName = request.sd.marketName;
    sd.currentVersion = request.sd.currentVersion;
    sd.referral.yourCode = sd.uniqId;
    sd.rewards.season = Season();
    sd.gift = config_.welcomeGift;
    sd.silverTicket.ticket = config_.welcomeTickets;
    return account;
}

Response_Pack_2 Backend::SendData(const Pack_2& request) {
    const ServerData& sent = request.sd;
    const auto known = request.overAccount ? std::nullopt : Uploader(request);
    // `Uploader` is empty both for an unknown id and for an account that now lives on another
    // device. Only the second is refused; without this test it would fall through and get a new
    // account.
    if (!request.overAccount && !known && store_.Claimed(UploaderId(request), UploaderDevice(request)))
        return {false, Msg::kAccountNotFound}; // another device's
    if (!known) {
        // Anyone may make an account, but a device only a few a day.
        constexpr int kCreationsPerDay = 5;
        const std::string& device = UploaderDevice(request);
        // With five creations in the last day, the sixth is refused. A blank device is refused
        // too, as its creations could not be told apart.
        if (device.empty() || store_.CreatedBy(device, now_ - kSecondsPerDay) >= kCreationsPerDay)
            return {false, Msg::kFailed};
        store_.NoteCreation(device, now_);
    }
    Account account = known ? *known : NewAccount(request);
    // A blank email leaves the stored sign-in alone. The holder of an address may be this very
    // account sending it again, so only a different id counts as taken.
    if (!sent.email.empty()) {
        const auto holder = store_.ByEmail(sent.email);
        if (holder && holder->sd.uniqId != account.sd.uniqId) return {false, Msg::kEmailInUse};
        if (sent.password.empty()) return {false, Msg::kPasswordTooShort};
        account.sd.email = sent.email;
        account.sd.password = sent.password;
    }
    // Only a loaded game's league figures count, since a blank `ServerData` would wipe the stored
    // points and races. Wins keep the larger figure per place: 3 stored and 2 sent stays 3, 3
    // stored and 5 sent becomes 5.
    if (known && IsLoaded(sent)) {
        SD_League& league = account.sd.leagueData;
        league.points = LeagueRules::TotalAfterRace(sent.leagueData.points, 0, 0);
        league.totalRace = sent.leagueData.totalRace;
        // The game learns of a win only at its next "LoadData".
        for (std::size_t i = 0; i < league.wins.size(); ++i)
            league.wins[i] = std::max(league.wins[i], sent.leagueData.wins[i]);
    }
    // Has to follow the email step, because it copies the email and password from `sd` into the
    // player's document.
    TakePlayer(account, request.pd);
    // Stores the account and makes it the device's latest arrival, the one that a search by device
    // finds first.
    store_.MoveToDevice(account, std::string(account.sd.deviceId));
    return {true, known ? Msg::kDone : Msg::kAccountCreated, account.sd, account.sd.uniqId};
}

Response_Pack_1 Backend::SendPlayerData(const Pack_2& request) {
    const Response_Pack_1 outcome = Change(Uploader(request), [&](Account& account) {
        TakePlayer(account, request.pd);
        account.sd.marketName = request.sd.marketName;
        account.sd.currentVersion = request.sd.currentVersion;
        // A game that has granted the gift has cleared its own copy.
        if (IsLoaded(request.sd) && request.sd.gift.value != 1) account.sd.gift = {};
        return true;
    });
    return outcome.con ? Response_Pack_1{true, Msg::kSavedOnServer} : outcome;
}

Response_Pack_2 Backend::LoadData(const Pack_1& request) {
    auto account = store_.Current(request.uniqId, request.deviceId);
    if (!account) return {false, Msg::kAccountNotFound};
    ++account->sd.playCount;
    // Filled before the account changes below, so the game still gets its waiting tickets and the
    // time of its previous visit, while `playCount` already includes this one.
    Response_Pack_2 reply{true,
                          Msg::kDone,
                          account->sd,
                          account->sd.uniqId,
                          config_.host,
                          config_.priceData,
                          account->draw,
                          config_.winnerData,
                          config_.updateData,
                          PeriodEnd(config_.seasonDays),
                          Season()};
    reply.host->weekly_gift_timer = PeriodEnd(config_.drawDays);
    reply.host->nouroozData.remainingTime = PeriodEnd(config_.festivalDays);
    reply.host->recoveryPassword.clear(); // only a recovery needs it

    account->sd.lastSeen = now_;
    account->sd.silverTicket = {}; // the game clears only its own copy
    store_.Put(*account);
    return reply;
}

Response_Pack_3 Backend::LoadDataWithEmailAndPassword(const Pack_1& request) {
    auto account = store_.ByEmail(request.email);
    if (!account || !Opens(*account, request.password)) return {false, Msg::kWrongEmailOrPassword};
    // Moving comes first, so that both documents go out with the new device's id. The device that
    // held the account before no longer passes `Current`.
    store_.MoveToDevice(*account, request.deviceId);
    return Documents(*account, Msg::kSignedIn);
}

Response_Pack_3 Backend::LoadNewPlayerDataWithPassword(const Pack_1& request) {
    auto account = store_.Claimed(request.uniqId, request.deviceId);
    if (!account) return {false, Msg::kAccountNotFound};
    if (!Opens(*account, request.password)) return {false, Msg::kWrongPassword};
    store_.MoveToDevice(*account, request.deviceId);
    return Documents(*account, Msg::kSignedIn);
}

Response_Pack_3 Backend::LoadDataWithGoogleServiceRequest(const Pack_1& request) {
    auto account = store_.Current(request.uniqId, request.deviceId);
    const auto linked = store_.ByGoogleId(request.googleId);
    if (linked && (!account || linked->sd.uniqId != account->sd.uniqId))
        return Documents(*linked, Msg::kConfirmAccountSync);
    // A blank `googleId` finds no linked account above, so it has to be refused here, or it would
    // erase the link that the account has.
    if (!account || request.googleId.empty()) return {false, Msg::kAccountNotFound};
    account->sd.googleId = account->pd.profile.googleId = request.googleId;
    store_.Put(*account);
    return Documents(*account, Msg::kGameServicesLinked);
}

Response_Pack_4 Backend::RecoverDataWithEmail(const Pack_1& request) {
    const auto account = store_.ByEmail(request.email);
    if (!account) return {false, Msg::kEmailNotFound};
    return {true, Msg::kRecoveryMailSent, account->sd, config_.host};
}

Response_Pack_1 Backend::SetDeviceId(const Pack_1& request) {
    auto account = request.deviceId.empty() ? std::nullopt : store_.Claimed(request.uniqId, request.deviceId);
    // A device that already holds the account needs no password. A missing account also leaves
    // here, before it is dereferenced.
    if (!account || account->sd.deviceId == request.deviceId) return Found(account, Msg::kDone);
    if (!Opens(*account, request.password)) return {false, Msg::kWrongPassword};
    store_.MoveToDevice(*account, request.deviceId);
    return Found(account, Msg::kDone);
}

Response_Pack_1 Backend::SetNickName(const Pack_1& request) {
    auto account = store_.Current(request.uniqId, request.deviceId);
    if (account) {
        account->sd.nickName = account->pd.profile.nickName = request.nickName;
        store_.Put(*account);
        // The leaderboard row carries its own copy of the name and would go on showing the old
        // one. An account without a row gives a negative index.
        Shared shared = Common();
        if (const int row = LeagueRules::RowOf(shared.board, account->sd.uniqId); row >= 0) {
            shared.board.Lists[row].nickName = request.nickName;
            store_.Put(shared);
        }
    }
    return Found(account, Msg::kDone);
}

Response_Pack_1 Backend::SaveAccountData(const Pack_12& request) {
    const Response_Pack_1 outcome = Change(store_.Current(request.uniqId, request.deviceId), [&](Account& account) {
        account.sd.realName = account.pd.profile.realName = request.realName;
        account.sd.phoneNumber = account.pd.profile.phoneNumber = request.phoneNumber;
        return true;
    });
    return outcome.con ? Response_Pack_1{true, Msg::kDetailsSaved} : outcome;
}

} // namespace ruvo::server
