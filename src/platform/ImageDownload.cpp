/*
 * Fetches a picture through Http::Get and decodes it to RGBA inside the request's completion, so
 * decoding takes place in the frame that reports the answer.
 */
#include "platform/ImageDownload.h"

#include <stb/stb_image.h>

#include "platform/Http.h"

namespace ruvo::platform {
namespace {

constexpr int kLongestSide = 4096;
constexpr int kChannels = 4;

std::optional<DownloadedImage> Decode(const std::string& file) {
    // Keeps out the other formats that the decoder would accept.
    if (!file.starts_with("\x89PNG") && !file.starts_with("\xFF\xD8")) return std::nullopt;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int size = static_cast<int>(file.size());
    DownloadedImage image;
    int stored = 0;
    // Reads just the header, so an oversized picture is refused before its pixels take memory. The
    // largest allowed, 4096 by 4096 with 4 channels, takes 67,108,864 bytes, which fits an int.
    if (!stbi_info_from_memory(bytes, size, &image.width, &image.height, &stored) || image.width > kLongestSide ||
        image.height > kLongestSide) {
        return std::nullopt;
    }
    stbi_uc* pixels = stbi_load_from_memory(bytes, size, &image.width, &image.height, &stored, kChannels);
    if (!pixels) return std::nullopt;
    image.rgba.assign(pixels, pixels + image.width * image.height * kChannels);
    stbi_image_free(pixels);
    return image;
}

} // namespace

void DownloadImage(const std::string& url, std::function<void(std::optional<DownloadedImage>)> completion) {
    Http::Get(url, [completion = std::move(completion)](const Http::Response& response) {
        completion(response.Ok() ? Decode(response.body) : std::nullopt);
    });
}

} // namespace ruvo::platform
