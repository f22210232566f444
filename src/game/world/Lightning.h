#pragma once

namespace ruvo {

/// The draws of one stroke of lightning.
namespace Lightning {

float SecondsToNext();
float Brightness();
void PlayThunder();

} // namespace Lightning
} // namespace ruvo
