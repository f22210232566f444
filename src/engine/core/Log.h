#pragma once

#include <string_view>

#include "engine/core/Format.h"

/// The debug log, on standard error. RUVO_LOG=info in the environment also shows `Info`.
namespace ruvo::Log {

enum class Level { Info, Warning, Error };
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, Format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, Format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, Format(pattern, std::forward<Args>(args)...));
}

} // namespace ruvo::Log
