#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ruvo::platform {

/// Hands an address to the desktop's opener. Links also come from the server, so local files and anything without a
/// scheme are refused.
void OpenLink(const std::string& address);
/// `text` as it may stand in a link's query.
std::string PercentEncoded(std::string_view text);
/// Every address that this run has opened, oldest first.
const std::vector<std::string>& OpenedLinks();

/// Starts the installed application whose desktop entry has that id; false when there is none.
bool LaunchApplication(const std::string& id);

/// The desktop's share sheet is its clipboard.
void ShareText(const std::string& text);
/// What this run shared last.
const std::string& SharedText();

/// Shows a desktop notification; `icon` is a name of the desktop's icon theme.
void ShowNotice(const std::string& title, const std::string& text, const std::string& icon);

} // namespace ruvo::platform
