#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

/// Bytes that are not valid UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// Characters, not bytes.
int CharCount(std::string_view text);

/// Latin letters only; everything else is left as it is.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// Nothing unless the whole text is a number that fits. Locale-free.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace ruvo
