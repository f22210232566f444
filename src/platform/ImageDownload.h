#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ruvo::platform {

struct DownloadedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; ///< rows from the top, alpha not premultiplied
};

/// Fetches a PNG or JPEG. The completion comes in a later frame, with nothing after any failure.
void DownloadImage(const std::string& url, std::function<void(std::optional<DownloadedImage>)> completion);

} // namespace ruvo::platform
