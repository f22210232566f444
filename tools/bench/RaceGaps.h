#pragma once

namespace ruvo::bench {

/// Seconds between the autopilot's car and the nearest rival at the finish of a league race, the median over the
/// twelve tracks. Track i is raced in league i, by a car of its class with the tuning that a player has by then.
double LeadMargin();

/// Prints a line for every league and track: the place, the margin, and whether the lead changed hands; then the same
/// with the weakest car of each class.
void LeagueTable();

} // namespace ruvo::bench
