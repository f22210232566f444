/*
 * Keeps a table of which body is inside which trigger and turns its changes into events. Update
 * first carries over the visits in which neither side stirred, then tests stirred bodies against
 * the triggers and stirred triggers against the bodies at rest. Test marks what it finds as seen,
 * and a visit left unseen has ended.
 */
#include "engine/physics/detail/TriggerWatch.h"

namespace ruvo::physics {

void TriggerWatch::Update(std::vector<Event>& events) {
    for (auto& [key, visit] : visits_) visit.seen = Undisturbed(key, visit);

    for (const Body* body : world_.stirredBodies) {
        for (const Fixture* solid : body->fixtures) {
            if (solid->trigger) continue;
            Search(world_.triggers.m_root, solid->bounds, [&](const Fixture& trigger) { Test(trigger, *solid); });
        }
    }
    for (Fixture* trigger : world_.stirredTriggers) {
        Search(world_.movers.m_root, trigger->bounds, [&](const Fixture& solid) {
            // A stirred body has already been tested against this trigger above.
            if (!solid.body->stirred) Test(*trigger, solid);
        });
        trigger->stirred = false;
    }
    // Cleared only now, since the loop over the triggers still reads these flags.
    for (Body* body : world_.stirredBodies) body->stirred = false;
    world_.stirredBodies.clear();
    world_.stirredTriggers.clear();

    const auto report = [&](Event::Phase phase, const Visit& visit) {
        events.push_back({phase, true, visit.trigger, visit.visitor, {}, {}});
    };
    std::erase_if(visits_, [&](const auto& entry) {
        if (!entry.second.seen) report(Event::Phase::End, entry.second);
        return !entry.second.seen;
    });
    for (auto& [key, visit] : visits_) {
        report(std::exchange(visit.told, true) ? Event::Phase::Stay : Event::Phase::Begin, visit);
    }
}

void TriggerWatch::Test(const Fixture& trigger, const Fixture& solid) {
    if (trigger.body == solid.body || !world_.Collide(trigger, solid)) return;
    if (!Overlap(*trigger.shape, trigger.pose, *solid.shape, solid.pose)) return;

    // Keyed by body, so several colliders of one body make a single visit, which names the last
    // one found; `told` survives from earlier steps.
    Visit& visit = visits_[{trigger.serial, solid.body->serial}];
    visit = {trigger.collider, solid.collider, &trigger, &solid, true, visit.told};
}

bool TriggerWatch::Undisturbed(const Key& key, const Visit& visit) {
    // Checked first, because the fixture pointers are valid only while both colliders are.
    if (!visit.trigger || !visit.visitor) return false;
    const Fixture& trigger = *visit.triggerFixture;
    const Body* body = visit.visitorFixture->body;
    return trigger.tree && trigger.serial == key.first && !trigger.stirred && body && body->serial == key.second &&
           !body->stirred;
}

} // namespace ruvo::physics
