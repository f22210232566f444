#pragma once

#include <string>
#include <vector>

namespace ruvo::platform {

/// Hands an address to the desktop's opener. Links also come from the server, so local files and anything without a
/// scheme are refused.
void OpenLink(const std::string& address);
/// Every address that this run has opened, oldest first.
const std::vector<std::string>& OpenedLinks();

/// Shows a desktop notification; `icon` is a name of the desktop's icon theme.
void ShowNotice(const std::string& title, const std::string& text, const std::string& icon);

} // namespace ruvo::platform
