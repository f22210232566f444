/*
 * Hands a trigger or contact event to the components of both parties. Deliver drops an event whose
 * colliders are gone or, unless it is an end, switched off; it then takes the trigger or the
 * contact path, and Tell calls the hook for the event's phase on active components.
 */
#include "engine/physics/detail/Events.h"

#include "engine/core/Lists.h"

namespace ruvo::physics {
namespace {

// In the order of Event::Phase, whose value picks the entry.
constexpr void (Component::*kTriggerHooks[])(Collider&) = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                           &Component::OnTriggerExit};
constexpr void (Component::*kContactHooks[])(const Contact&) = {&Component::OnContactBegin, &Component::OnContactStay,
                                                                &Component::OnContactEnd};

/// A hook may add components, or destroy either party.
template <class Call>
void Tell(const Event& event, const Object& object, const Call& call) {
    // The parties and the list are looked at again before each call, since the last hook may have
    // changed them.
    for (int i = 0; event.first && event.second && i < Count(object.Components()); ++i) {
        if (Component* component = object.Components()[i]; component->ActiveAndEnabled()) call(*component);
    }
}

void DeliverTrigger(const Event& event) {
    const auto hook = kTriggerHooks[static_cast<int>(event.phase)];
    Collider &trigger = *event.first, &visitor = *event.second;
    const Object &carrier = trigger.BodyObject(), &body = visitor.BodyObject();
    const auto tellOfVisitor = [&](Component& component) { (component.*hook)(visitor); };

    Tell(event, trigger.Owner(), tellOfVisitor);
    if (&carrier != &trigger.Owner()) Tell(event, carrier, tellOfVisitor);
    Tell(event, body, [&](Component& component) { (component.*hook)(trigger); });
}

void DeliverContact(Event& event) {
    const auto hook = kContactHooks[static_cast<int>(event.phase)];
    Contact seenByFirst{*event.first, *event.second, event.relativeVelocity, event.points};
    // The first side has its own copy of the points, so they can be moved here; the second sees
    // velocity and normals reversed.
    Contact seenBySecond{*event.second, *event.first, -event.relativeVelocity, std::move(event.points)};
    for (ContactPoint& point : seenBySecond.points) point.normal = -point.normal;

    // Both are looked up before the first hook runs, as it may destroy a collider.
    const Object &first = seenByFirst.own.BodyObject(), &second = seenBySecond.own.BodyObject();
    Tell(event, first, [&](Component& component) { (component.*hook)(seenByFirst); });
    Tell(event, second, [&](Component& component) { (component.*hook)(seenBySecond); });
}

} // namespace

void Event::Deliver() {
    if (!first || !second) return;
    // An end still goes out when a collider is switched off, so that hooks can close what they
    // began.
    if (phase != Phase::End && !(first->ActiveAndEnabled() && second->ActiveAndEnabled())) return;
    if (trigger) {
        DeliverTrigger(*this);
    } else {
        DeliverContact(*this);
    }
}

} // namespace ruvo::physics
