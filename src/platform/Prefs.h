#pragma once

#include <string>
#include <string_view>

/// The preference store: small typed values that last across runs, in "preferences.json" of the data folder.
/// A key that is missing, or holds another type, reads as the fallback. A damaged file is kept aside.
namespace ruvo::platform::Prefs {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);

/// Changes reach the file by themselves, within a moment and when the run ends. This writes them now.
void Flush();

} // namespace ruvo::platform::Prefs
