/*
 * Gives the server's configuration replies a typed shape, as plain records without behaviour of
 * their own. HostData is one flat record for the running game, while UpdateData and PriceData
 * branch by store edition or market before they reach their values. Each record lists its members
 * in RUVO_FIELDS, and that list is what a field visitor walks, so a new member has to be added
 * there as well. The defaults leave every switch off.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonFields.h"

// The server's configuration. An optional record is one whose absence from a reply means something.
namespace ruvo {

// Carries one download link for each store, whereas UpdateData_VersionControllerData has a single
// link because it already sits under an edition.
struct HostData_VersionController {
    std::string version;
    bool need_update = false;
    std::string fa_desc, en_desc, cafe_downloadLink, myket_downloadLink, google_downloadLink;
    RUVO_FIELDS(version, need_update, fa_desc, en_desc, cafe_downloadLink, myket_downloadLink, google_downloadLink)
};

struct HostData_MaintenanceController {
    bool maintenance = false;
    std::string fa_desc, en_desc;
    RUVO_FIELDS(maintenance, fa_desc, en_desc)
};

/// The house advertisement.
struct HostData_Ad {
    // Off by default, so a reply that omits the advertisement shows none.
    bool active = false;
    std::string linkAddress, imageAddress;
    RUVO_FIELDS(active, linkAddress, imageAddress)
};

/// The festival's switches.
struct Gift_Nourooz_Data {
    double remainingTime = 0;
    bool premade = false;
    bool active = false;
    RUVO_FIELDS(remainingTime, premade, active)
};

struct HostData {
    std::string recoveryEmail, recoveryPassword; ///< the mailbox for recovery mail; never stored or logged
    bool ads = false;
    HostData_VersionController version_controller;
    HostData_MaintenanceController maintenance_controller;
    HostData_Ad ad;
    Gift_Nourooz_Data nouroozData;
    double weekly_gift_timer = 0; ///< stamp of the weekly draw
    std::string key_1, key_2;     ///< a kill entry must repeat these
    RUVO_FIELDS(recoveryEmail, recoveryPassword, ads, version_controller, maintenance_controller, ad, nouroozData,
                weekly_gift_timer, key_1, key_2)
};

struct UpdateData_VersionControllerData {
    std::vector<std::string> version; ///< the versions that need no update
    bool need_update = false;
    std::string desc_en, desc_fa, downloadLink;
    RUVO_FIELDS(version, need_update, desc_en, desc_fa, downloadLink)
};

using UpdateData_AdControllerData = HostData_Ad;

// Holds the same facts as HostData_MaintenanceController, but its texts are called desc_en and
// desc_fa instead of en_desc and fa_desc. The field names differ, so one record cannot stand in
// for the other.
struct UpdateData_MaintenanceControllerData {
    bool maintenance = false;
    std::string desc_en, desc_fa;
    RUVO_FIELDS(maintenance, desc_en, desc_fa)
};

// The flag does not decide alone: the two keys have to repeat those of HostData.
struct UpdateData_killControllerData {
    bool kill = false;
    std::string key_1, key_2;
    RUVO_FIELDS(kill, key_1, key_2)
};

/// One entry for each store edition.
template <class Entry>
struct PerEdition {
    // An edition missing from the reply stays empty, which differs from an entry full of defaults.
    // If only `cafe` is sent, `myket` and `google` hold no value, and reading them without a test
    // is an error.
    std::optional<Entry> cafe, myket, google;
    RUVO_FIELDS(cafe, myket, google)
};

using UpdateData_VersionController = PerEdition<UpdateData_VersionControllerData>;
using UpdateData_AdController = PerEdition<UpdateData_AdControllerData>;
using UpdateData_MaintenanceController = PerEdition<UpdateData_MaintenanceControllerData>;
using UpdateData_killController = PerEdition<UpdateData_killControllerData>;

// The controller comes first and the edition second, so the advertisement of one store is found at
// ad_controller, then cafe.
struct UpdateData {
    UpdateData_VersionController version_controller;
    UpdateData_AdController ad_controller;
    UpdateData_MaintenanceController maintenance_controller;
    UpdateData_killController kill_controller;
    RUVO_FIELDS(version_controller, ad_controller, maintenance_controller, kill_controller)
};

// Nothing here ties the lengths of the two lists together, so code that pairs them by index has to
// compare their sizes first.
struct PriceData_model_1 {
    std::vector<int> price, value;
    RUVO_FIELDS(price, value)
};

struct PriceData_baseModel {
    std::vector<int> starterPack, vip, seasonTicket;
    PriceData_model_1 specialOffers, gold, coin;
    RUVO_FIELDS(starterPack, vip, seasonTicket, specialOffers, gold, coin)
};

// Prices are split by two markets, not by the three editions of PerEdition.
struct PriceData {
    std::optional<PriceData_baseModel> iran, google;
    RUVO_FIELDS(iran, google)
};

} // namespace ruvo
