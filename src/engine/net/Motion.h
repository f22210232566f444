#pragma once

#include "engine/core/Component.h"
#include "engine/net/Wire.h"

namespace ruvo {
class Rigidbody;
}

namespace ruvo::net {

/// Where a body is and how it moves.
struct Motion {
    Vec3 position;
    Quat rotation;
    Vec3 velocity, angularVelocity;

    static Motion Of(const Rigidbody& body);
    /// Fails the reader on values that no body of the game could have.
    static Motion Read(Reader& reader);
    Writer Written() const;
    void ApplyTo(Rigidbody& body) const;
    /// The same so many seconds on, if nothing disturbs it.
    Motion After(float seconds) const;
};

/// Keeps this machine's copy of another machine's body where its owner says it is. It steers the body by its
/// velocities, so that it still collides and moves smoothly, and sets it in place only when that does not do.
class MotionFollower final : public Component {
public:
    explicit MotionFollower(Rigidbody& body);

    void Report(const Motion& motion);
    void OnPhysicsStep() override;

private:
    void EaseTowards(const Motion& goal);

    Ref<Rigidbody> body_;
    Motion reported_;
    // Seconds.
    float age_ = 0;    ///< of the report
    float astray_ = 0; ///< for which the body has been off its mark
};

} // namespace ruvo::net
