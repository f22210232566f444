#pragma once

namespace ruvo::scenes {

/// The city and the race tracks with their sky, solid ground, navigation data, traffic and props. The lane points of
/// `Traffic_Checkpoints` are the children of the object "Lane", which is also a route for computer drivers.
void BuildWorld();
/// What stands on the overhangs' layer blocks sight lines alone: nothing collides with it.
void LeaveOverhangsUntouched();

} // namespace ruvo::scenes
