#pragma once

#include <string>

namespace ruvo::SaveNotices {

/// What the player is told when a save fails or is damaged, in the current language.

/// Progress cannot be saved in `folder`, for the reason that `error` (an `errno`) gives.
std::string Unsaved(const std::string& folder, int error);
/// Added to the question whether to quit.
std::string LostOnQuit();
std::string PreviousLoaded();
std::string NewGameBegins();

} // namespace ruvo::SaveNotices
