#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/core/Manager.h"

namespace ruvo {

/// The kinds of emote; a paean is a boast.
enum class CommunicateType { hi, great, surprise, sad, paean, thank };
RUVO_ENUM_NAMES(CommunicateType, hi, great, surprise, sad, paean, thank)

/// The ways of saying one kind of emote.
struct ComMessage {
    std::string Name; ///< for the designer, and for the name of its button
    CommunicateType type = CommunicateType::hi;
    std::string emoji; ///< on its button
    std::vector<std::string> en, fa;
    RUVO_FIELDS(Name, type, emoji, en, fa)
};

/// The table of what drivers say to each other.
class Communicate final : public Manager<Communicate> {
public:
    std::vector<ComMessage> msgs;

    /// Variant `id` in the current language; empty when there is no such kind or variant.
    static std::string Message(CommunicateType type, int id);
    static int DrawVariant();
};

/// The player's emote panel.
class Communicate_Helper final : public Component {
public:
    Ref<Object> panel;

    /// Opens or closes it.
    void Active();
    /// Says a `CommunicateType` over the player's car.
    void Do(int t);
};

} // namespace ruvo
