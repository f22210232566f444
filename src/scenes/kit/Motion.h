#pragma once

#include "scenes/kit/Basics.h"

/// Stock animations. Each adds its states to the object's Animator, which it makes if there is none.
namespace ruvo::scenes::kit {

enum class Entry { Fade, Pop, FromLeft, FromRight, FromTop, FromBottom };

Animator& AnimatorOf(Object& object);

/// State "1": the object arrives. It plays by itself, after `delay`, each time the object is shown.
Animator& Enter(Object& object, Entry entry, float delay = 0);
/// Gives all present children an entry, one after the other.
void EnterInTurn(Object& parent, Entry entry, float interval = 0.05f);
/// The same state "1", but the object stays out of sight until someone plays it.
Animator& EnterOnCue(Object& object, Entry entry);
/// Two states that take the object in and out of sight; out of sight it takes no presses.
Animator& InAndOut(Object& object, Entry entry, std::string in, std::string out, bool startsIn = true);

/// A state that swells the object once.
Animator& Bump(Object& object, std::string state, float amount = 0.25f);
/// Endless states. With the name "idle" they play by themselves whenever the object is shown.
Animator& Pulse(Object& object, std::string state = "idle", float amount = 0.06f);
Animator& Bob(Object& object, std::string state = "idle", Vec2 reach = {0, -12});
Animator& Spin(Object& object, std::string state = "idle", float secondsPerTurn = 1);
/// A turning ring, for a wait. The place needs a fixed height.
Object& Spinner(Object& parent, const Place& place);
/// A state that puts the object back at rest.
Animator& Rest(Object& object, std::string state);

} // namespace ruvo::scenes::kit
