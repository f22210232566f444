#pragma once

#include "engine/core/ObjectList.h"
#include "platform/Prefs.h"

namespace ruvo {

/// A simple tutorial handler: panels shown one at a time, and preference flags for those already seen.
class TH : public Component {
public:
    ObjectList panels;

    /// An id out of range hides all.
    void Show(int id) { ShowOnly(panels, id); }
    static void SetSeen(std::string_view key) { platform::Prefs::SetInt(key, 1); }
    static bool Seen(std::string_view key) { return platform::Prefs::GetInt(key) == 1; }
};

} // namespace ruvo
