#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ruvo::platform {

inline constexpr size_t kCipherKeyBytes = 32;
inline constexpr size_t kCipherBlockBytes = 16;

/// AES-256 in CBC mode with PKCS#7 padding. Nothing for a key or vector of the wrong length, or for bad padding.
std::optional<std::string> Encipher(std::string_view plain, std::string_view key, std::string_view vector);
std::optional<std::string> Decipher(std::string_view cipher, std::string_view key, std::string_view vector);

/// SHA-256, in hexadecimal.
std::string HexDigest(std::string_view bytes);

} // namespace ruvo::platform
