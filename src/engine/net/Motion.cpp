/*
 * Reads, writes and predicts the motion of bodies, and steers the local copy of a remote body
 * after its owner's reports. Report stores the latest motion and resets its age. Each physics step
 * then predicts where the body should be by now, and either eases towards that or sets the body
 * there.
 */
#include "engine/net/Motion.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace ruvo::net {

namespace {

/// The turn from one rotation to another, as its axis times about its angle in radians.
Vec3 TurnBetween(Quat from, Quat to) {
    const Quat turn = to * from.Inverse();
    // The vector part is the axis times the sine of half the angle, so doubling it comes close for
    // small turns: 0.2 rad gives 0.1997. The sign of w picks the shorter way round.
    return Vec3{turn.x, turn.y, turn.z} * (2 * Sign1(turn.w));
}

} // namespace

Motion Motion::Of(const Rigidbody& body) {
    return {body.Owner().Position(), body.Owner().Rotation(), body.Velocity(), body.AngularVelocity()};
}

Motion Motion::Read(Reader& reader) {
    constexpr float kFarthest = 100'000, kFastest = 300, kFastestSpin = 100; // metres, m/s, radians a second
    Motion motion;
    reader(motion.position, motion.rotation, motion.velocity, motion.angularVelocity);
    const auto [x, y, z, w] = motion.rotation;
    // Written as what must hold, so that a NaN fails too. The rotation is normalized only once it
    // has passed.
    reader.Require(Length(motion.position) < kFarthest && Length(motion.velocity) < kFastest &&
                   Length(motion.angularVelocity) < kFastestSpin && std::abs(x * x + y * y + z * z + w * w - 1) < 0.1f);
    if (reader.Ok()) motion.rotation = Normalized(motion.rotation);
    return motion;
}

Writer Motion::Written() const { return Writer()(position, rotation, velocity, angularVelocity); }

void Motion::ApplyTo(Rigidbody& body) const {
    body.Owner().SetPose(position, rotation);
    body.SetVelocity(velocity);
    body.SetAngularVelocity(angularVelocity);
}

Motion Motion::After(float seconds) const {
    Motion later = *this;
    later.position += velocity * seconds;
    if (const float spin = Length(angularVelocity); spin > 1e-3f) {
        later.rotation = Quat::FromAxisAngle(angularVelocity / spin, spin * seconds * kRadToDeg) * rotation;
    }
    return later;
}

MotionFollower::MotionFollower(Rigidbody& body) : body_(body), reported_(Motion::Of(body)) {}

void MotionFollower::Report(const Motion& motion) {
    reported_ = motion;
    age_ = 0;
}

void MotionFollower::OnPhysicsStep() {
    constexpr float kLongestGuess = 0.5f, kLongestAstray = 1; // seconds
    constexpr float kOffMark = 1.5f, kLost = 10;              // metres
    constexpr float kOffHeading = 30;                         // degrees

    // The age grows after this, so the first step after a report aims at the report itself.
    Motion goal = reported_.After(Min(age_, kLongestGuess));
    // The owner has fallen silent: wait there.
    if (age_ > kLongestGuess) goal.velocity = goal.angularVelocity = {};
    age_ += Time::kStep;

    const float gap = Distance(Owner().Position(), goal.position);
    const bool offMark = gap > kOffMark || AngleBetween(Owner().Rotation(), goal.rotation) > kOffHeading;
    astray_ = offMark ? astray_ + Time::kStep : 0;
    // A gap of more than 10 m is corrected at once; a smaller one, or a heading over 30 degrees
    // off, only after more than a second without a break.
    if (gap <= kLost && astray_ <= kLongestAstray) return EaseTowards(goal);
    goal.ApplyTo(*body_);
    astray_ = 0;
}

void MotionFollower::EaseTowards(const Motion& goal) {
    constexpr float kClosingRate = 5; // of the gap, in a second
    constexpr float kGrip = 0.3f;     // of the wanted change of velocity, in a step
    // A gap of 1 m to a resting goal asks for 5 m/s, of which a resting body takes on 1.5 m/s in
    // the first step.
    const Vec3 velocity = goal.velocity + (goal.position - Owner().Position()) * kClosingRate;
    const Vec3 spin = goal.angularVelocity + TurnBetween(Owner().Rotation(), goal.rotation) * kClosingRate;
    body_->SetVelocity(Lerp(body_->Velocity(), velocity, kGrip));
    body_->SetAngularVelocity(Lerp(body_->AngularVelocity(), spin, kGrip));
}

} // namespace ruvo::net
