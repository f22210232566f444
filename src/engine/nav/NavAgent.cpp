/*
 * Steers an object along the navigation mesh by remembering the next corner and searching again
 * when time or movement has made it stale.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"

namespace ruvo {
namespace {

constexpr double kSearchEvery = 0.2; // seconds
constexpr float kJump = 15;          // metres that the destination or the agent may move before a search is due

} // namespace

void NavAgent::SetDestination(Vec3 destination) { destination_ = destination; }

Vec3 NavAgent::DesiredVelocity() {
    if (!destination_) return {};
    const Vec3 position = Owner().Position();
    // A corner 10 metres from the last search allows 5 metres of travel, so a new search comes
    // before the agent passes it.
    const float allowance = corner_ ? Min(kJump, Distance(*corner_, searchedFrom_) / 2) : kJump;
    if (Time::Now() >= nextSearch_ || Distance(position, searchedFrom_) > allowance ||
        Distance(*destination_, searchedFor_) > kJump) {
        corner_ = Service<nav::NavMesh>().NextCorner(position, *destination_, areaMask);
        searchedFrom_ = position;
        searchedFor_ = *destination_;
        nextSearch_ = Time::Now() + kSearchEvery;
    }
    return Normalized(Flat(corner_.value_or(*destination_) - position));
}

// Also builds the tiles still missing around the object, so this is more than a lookup.
bool NavAgent::IsOnNavMesh() const { return Service<nav::NavMesh>().Covers(Owner().Position(), areaMask); }

} // namespace ruvo
