#pragma once

namespace ruvo::bench {

/// The heading that a short tap of a steering key leaves at 60 and 140 km/h, against that of a hold and a corner.
void Tap();
/// Top speed on grass and on sand, as a share of that on asphalt.
void Grass();

} // namespace ruvo::bench
