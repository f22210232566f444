/*
 * Turns player documents and name lists into enciphered files and back. Writing goes from record
 * to JSON to cipher to a file replacement, and reading runs those steps backwards, so both need
 * the same key and vector. Between the cipher steps and their callers an empty string stands for
 * failure, and its cause is logged where it arises.
 */
#include "game/playerdata/SaveFile.h"

#include <cerrno>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/Cipher.h"
#include "platform/Files.h"

namespace ruvo {
namespace {

std::string OrLogged(std::optional<std::string> result, const char* cause) {
    if (!result) Log::Error("Error: {}", cause);
    return std::move(result).value_or("");
}

bool WriteEnciphered(const std::string& path, const std::string& json, const platform::Settings& keys,
                     bool keepPrevious, int* error = nullptr) {
    const std::string cipher = Rijndael::Encrypt(json, keys);
    // Stops before the file is touched, so a failed encryption leaves the old save as it was.
    if (cipher.empty()) {
        if (error) *error = EINVAL;
        return false;
    }
    return keepPrevious ? platform::ReplaceFileKeepingPrevious(path, cipher, error)
                        : platform::ReplaceFile(path, cipher, error);
}

template <class Record>
std::optional<Record> ReadEnciphered(const std::string& path, const platform::Settings& keys) {
    const std::optional<std::string> cipher = platform::ReadFile(path);
    // A file that cannot be read gives nothing and no log line here, while one that cannot be
    // parsed is logged below.
    if (!cipher) return std::nullopt;
    std::string error;
    std::optional<Record> record = FromJson<Record>(Rijndael::Decrypt(*cipher, keys), &error);
    if (!record) Log::Error("{}: {}", path, error);
    return record;
}

} // namespace

std::string Rijndael::Encrypt(const std::string& plain, const platform::Settings& keys) {
    if (plain.empty()) return OrLogged(std::nullopt, "nothing to encipher");
    return OrLogged(platform::Encipher(plain, keys.fileKey, keys.fileIv), "unusable file key or vector");
}

std::string Rijndael::Decrypt(const std::string& cipher, const platform::Settings& keys) {
    return OrLogged(platform::Decipher(cipher, keys.fileKey, keys.fileIv), "the file is damaged, or has another key");
}

bool SaveFile::Write(const std::string& path, const PlayerData& player, const platform::Settings& keys, int* error) {
    // The player's save keeps its previous file as well; the name list below does not.
    return WriteEnciphered(path, ToJson(player), keys, true, error);
}

bool SaveFile::Write(const std::string& path, const PlayersName& names, const platform::Settings& keys) {
    return WriteEnciphered(path, ToJson(names), keys, false);
}

std::optional<PlayerData> SaveFile::ReadPlayer(const std::string& path, const platform::Settings& keys) {
    std::optional<PlayerData> player = ReadEnciphered<PlayerData>(path, keys);
    // Repaired before any caller sees it, because numbers from the file may lie outside the arrays
    // they index.
    if (player) player->Repair();
    return player;
}

std::optional<PlayersName> SaveFile::ReadNames(const std::string& path, const platform::Settings& keys) {
    return ReadEnciphered<PlayersName>(path, keys);
}

} // namespace ruvo
