/*
 * Sends messages to standard error through one spdlog logger, built at the first `Write` and kept
 * for the run.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>

namespace ruvo::Log {
namespace {

spdlog::logger MakeLogger() {
    spdlog::logger logger("ruvo", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("[%T] %l: %v");
    const char* level = std::getenv("RUVO_LOG");
    // spdlog reads an unknown level name as off, which silences errors too.
    logger.set_level(level ? spdlog::level::from_str(level) : spdlog::level::warn);
    return logger;
}

} // namespace

void Write(Level level, std::string_view message) {
    static spdlog::logger logger = MakeLogger();
    // Indexed by `Level`, so both orders must match.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(message.data(), message.size()));
}

} // namespace ruvo::Log
