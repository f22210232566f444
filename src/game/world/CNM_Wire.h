#pragma once

#include "engine/net/Wire.h"
#include "game/world/CNM_MSG.h"

namespace ruvo {

void WriteMessage(net::Writer& writer, const CNM_MSG& msg);
/// Fails the reader on a suspension that no car could have, and cuts texts to what a plate or a label can show.
CNM_MSG ReadMessage(net::Reader& reader);

} // namespace ruvo
