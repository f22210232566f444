#pragma once

#include <optional>
#include <string>

#include "game/playerdata/ServerData.h"
#include "platform/Settings.h"

namespace ruvo {

/// The cipher of the game's two files. A failure, which includes empty input, is logged and gives an empty text.
struct Rijndael {
    static std::string Encrypt(const std::string& plain, const platform::Settings& keys);
    static std::string Decrypt(const std::string& cipher, const platform::Settings& keys);
};

/// Each file is the enciphered JSON of one record, and nothing else. A failed write leaves the old file; a read gives
/// nothing for a file that is missing or damaged. None of these needs a run.
namespace SaveFile {

/// The player's file keeps the one before it beside it (`platform::PreviousOf`); `error` receives a failure's `errno`.
bool Write(const std::string& path, const PlayerData& player, const platform::Settings& keys, int* error = nullptr);
bool Write(const std::string& path, const PlayersName& names, const platform::Settings& keys);
std::optional<PlayerData> ReadPlayer(const std::string& path, const platform::Settings& keys);
std::optional<PlayersName> ReadNames(const std::string& path, const platform::Settings& keys);

} // namespace SaveFile
} // namespace ruvo
