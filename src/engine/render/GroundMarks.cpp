/*
 * Finds where dark marks and pictures lie on the ground. Skid points are numbered without end but
 * stored in a ring, so each lookup first checks that its number is still held.
 */
#include "engine/render/GroundMarks.h"

#include "engine/physics/Physics.h"

namespace ruvo {
namespace {

constexpr float kLift = 0.02f;
constexpr float kShortestPiece = 0.2f;
/// A longer piece means that the car was put somewhere else.
constexpr float kLongestPiece = 6;
/// A blob shadow has faded away when its object is this high.
constexpr float kHighestBlob = 4;

} // namespace

int SkidMarks::Add(Vec3 position, Vec3 normal, float intensity, int previous, float width) {
    Mark mark{position + normal * kLift, {}, Clamp01(intensity), -1};
    if (const Mark* last = Find(previous)) {
        const float length = Distance(last->position, mark.position);
        // Too near: the caller gets the old number back and goes on measuring from that point.
        if (length < kShortestPiece) return previous;
        if (length < kLongestPiece) {
            mark.previous = previous;
            mark.side = Normalized(Cross(normal, mark.position - last->position)) * (width / 2);
        }
    }
    if (next_ < kCapacity) marks_.emplace_back();
    marks_[next_ % kCapacity] = mark;
    return next_++;
}

const SkidMarks::Mark* SkidMarks::Find(int number) const {
    // After 1030 points the numbers 6 to 1029 are held; 1029 has taken slot 5 from number 5.
    return number >= 0 && number < next_ && number >= next_ - kCapacity ? &marks_[number % kCapacity] : nullptr;
}

std::optional<BlobShadow::Patch> BlobShadow::OnGround() const {
    const Object& object = Owner();
    if (groundLayers == 0) return Patch{object.Position(), object.Up(), strength};
    constexpr float kAbove = 0.6f;
    const auto hit =
        Physics::Raycast(object.Position() + kUp * kAbove, -kUp, kHighestBlob, groundLayers, &Owner().Root());
    if (!hit) return std::nullopt;
    // The ray starts 0.6 m above the origin, so the patch keeps its full strength up to a ray
    // length of 1.2 m.
    return Patch{hit->point, hit->normal, strength * SmoothStep(kHighestBlob, 2 * kAbove, hit->distance)};
}

void DecalProjector::SetDistance(float distance) {
    // Moves by the difference only, so repeated calls do not add up.
    Owner().SetPosition(Owner().Position() + Owner().Up() * (distance - distance_));
    distance_ = distance;
}

} // namespace ruvo
