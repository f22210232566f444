/*
 * Builds a player who is past the tutorial and installs it before the game starts from it.
 * `InstallReadyPlayer` splits the given JSON into the player's own fields, `account` and `prefs`,
 * lays the first over a graduated new player, registers the result with the server if there is
 * one, and writes the save and the preferences.
 */
#include "play/ReadyPlayer.h"

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/NewPlayer.h"
#include "game/playerdata/SaveFile.h"
#include "platform/Environment.h"
#include "platform/Prefs.h"
#include "play/LocalServer.h"

namespace ruvo::play {
namespace {

/// One that every edition sells.
constexpr int kFirstCar = 4;

template <class Record>
void LayOver(Record& record, const JsonValue& changes) {
    // Going through JSON lets the changes name just the fields they touch; the others keep their
    // values. Reading back strictly turns a change that doesn't fit the record into an error.
    JsonValue document = *JsonValue::Parse(ToJson(record));
    document.Merge(changes);
    std::string fault;
    if (!ReadJson(document, record, JsonMode::Strict, &fault)) throw FatalError("the player: " + fault);
}

PlayerData Graduate() {
    PlayerData player = MakeNewPlayer(GameData::Load(), CF::GetCurTime());
    player.deviceId = CF::GetDeviceId();
    player.accountCreated = player.doneTutorial = player.boughtCar = true;
    player.tutorialIndexs.fill(1);
    // The chosen car must also be owned, so change these two lines together.
    player.curCar = kFirstCar;
    player.cars[kFirstCar].car = 1;
    // The offer that would pop up over the menu has been taken.
    player.offerId = 1;
    player.offerSoldOut = true;
    return player;
}

void SetPreferences(const JsonValue& values) {
    for (std::size_t i = 0; i < values.Keys().size(); ++i) {
        const std::string& key = values.Keys()[i];
        const JsonValue& value = values.Items()[i];
        if (value.Is(JsonValue::Kind::Text)) {
            // The kind of the value decides how it is stored: text as a string, 3 and also 3.0 as
            // an int, 2.5 as a float.
            platform::Prefs::SetString(key, value.AsText());
        } else if (value.AsNumber() == std::floor(value.AsNumber())) {
            platform::Prefs::SetInt(key, static_cast<int>(value.AsNumber()));
        } else {
            platform::Prefs::SetFloat(key, static_cast<float>(value.AsNumber()));
        }
    }
}

void Register(PlayerData& player, const JsonValue* changes, server::Backend& backend) {
    const std::string request = ToJson(Pack_2{.pd = player, .overAccount = true});
    // The id comes from the server's reply, so this has to happen before the save is written, or
    // the save would lack it.
    player.uniqId = FromJson<Response_Pack_2>(backend.Answer("SendData", request, CF::GetCurTime()).body)->uniqId;
    player.isSynced = true;
    // These changes reach only the server's copy, so the account can differ from the save on
    // purpose.
    if (changes) backend.Edit(player.uniqId, [changes](server::Account& account) { LayOver(account.sd, *changes); });
}

} // namespace

void InstallReadyPlayer(const std::string& changes, LocalServer* server) {
    std::string fault;
    const auto parsed = JsonValue::Parse(changes, &fault);
    if (!parsed) throw FatalError("the player: " + fault);
    JsonValue own(JsonValue::Kind::Object);
    for (const std::string& key : parsed->Keys()) {
        // These two are not fields of the player, and the strict reading in `LayOver` would meet
        // them as such.
        if (key != "account" && key != "prefs") own.Append(key, *parsed->Child(key));
    }
    PlayerData player = Graduate();
    // Laid over before `Register`, so that the server's copy has the same changes as the save.
    LayOver(player, own);
    if (server) Register(player, parsed->Child("account"), server->Backend());
    if (!SaveFile::Write(platform::DataPath(DH::SAVE_NAME), player, platform::GetSettings()))
        throw FatalError("cannot write the player's save");

    platform::Prefs::SetString(kTutorialStepKey, "15");
    platform::Prefs::SetInt("NewPlayer", 1);
    // Comes last, so that `prefs` can replace the two values set above.
    if (const JsonValue* preferences = parsed->Child("prefs")) SetPreferences(*preferences);
}

} // namespace ruvo::play
