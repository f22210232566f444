/*
 * Builds asset paths and reads files whole into memory. The search for the folder starts from the
 * program's own place, as Linux gives it under /proc, and is done once, while RUVO_ASSETS is
 * looked up on each call.
 */
#include "engine/core/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Format.h"

namespace ruvo {
namespace {

namespace fs = std::filesystem;

fs::path FolderAboveProgram() {
    std::error_code error;
    // For /opt/game/bin/run this tries /opt/game/bin/assets, then /opt/game/assets. An unreadable
    // link gives an empty path, which skips the loop.
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "assets", error)) return folder / "assets";
    }
    return "assets";
}

} // namespace

std::string AssetPath(std::string_view name) {
    static const fs::path nearest = FolderAboveProgram();
    const char* chosen = std::getenv("RUVO_ASSETS");
    return ((chosen ? fs::path(chosen) : nearest) / name).string();
}

std::string ReadAsset(std::string_view name) {
    const std::string path = AssetPath(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw FatalError(Format("cannot read the asset {}", path));
    }
    return bytes;
}

} // namespace ruvo
