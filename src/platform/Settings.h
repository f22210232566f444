#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonFields.h"

namespace ruvo {
class JsonReader;
}

namespace ruvo::platform {

/// The store that a build is made for. It decides prices, texts, links and the first language.
enum class Edition { cafe, myket, googleplay };
RUVO_ENUM_NAMES(Edition, cafe, myket, googleplay)

/// Addresses that the game opens outside itself.
struct LinkSettings {
    std::string instagram, telegram, youtube, sponsor;
    std::string email; ///< the address of support, without "mailto:"
    std::string cafeDownload, myketDownload, googleDownload;
    std::string companionApp;  ///< the id of an installed application: its desktop entry without ".desktop"
    std::string companionPage; ///< opened when that is not installed
    RUVO_FIELDS(instagram, telegram, youtube, sponsor, email, cafeDownload, myketDownload, googleDownload, companionApp,
                companionPage)
};

/// UDP ports of play on the local network. With 0 a host takes a free one.
struct PortSettings {
    int game = 7777;
    int discovery = 47777;
    RUVO_FIELDS(game, discovery)
};

/// The mail server through which the game sends recovery mail.
struct MailSettings {
    std::string host;
    int port = 587;
    std::string passwordPin;      ///< the game's own piece of the mailbox's password
    std::string trustedAuthority; ///< a certificate file to trust in place of the machine's list; usually empty
    RUVO_FIELDS(host, port, passwordPin, trustedAuthority)
};

/// The back end's document database. Without a user there is no login.
struct DatabaseSettings {
    std::string host;
    int port = 20000;
    std::string user, password;
    RUVO_FIELDS(host, port, user, password)
};

/// The settings of the build, from `assets/settings.json`. The programs' flags override them.
struct Settings {
    std::string fileKey;   ///< 32 ASCII characters; saves written under another key cannot be read
    std::string fileIv;    ///< 16 digits
    std::string serverUrl; ///< scheme, host and port, without a last slash; empty plays offline
    Edition edition = Edition::googleplay;
    std::string version;
    int bundleVersionCode = 0;
    LinkSettings links;
    PortSettings ports;
    MailSettings mail;
    DatabaseSettings database;
    RUVO_FIELDS(fileKey, fileIv, serverUrl, edition, version, bundleVersionCode, links, ports, mail, database)

    /// Throws a `FatalError` that names the faulty field.
    static Settings Load();
    void Validate(JsonReader& reader) const;

    bool IsGooglePlay() const { return edition == Edition::googleplay; }
    bool IsIran() const { return !IsGooglePlay(); }
    /// What the server calls the edition.
    const char* MarketName() const;
};

/// The current run's settings.
const Settings& GetSettings();

std::optional<Edition> ParseEdition(std::string_view name);

} // namespace ruvo::platform
