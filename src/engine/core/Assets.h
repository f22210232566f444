#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ruvo {

/// A fault that the game cannot run with, such as a missing asset. The programs print its one line and exit.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The full path of a file under `assets/`: the folder that RUVO_ASSETS names, else the nearest one above the program.
std::string AssetPath(std::string_view name);
/// Throws a `FatalError` that names the file.
std::string ReadAsset(std::string_view name);

} // namespace ruvo
