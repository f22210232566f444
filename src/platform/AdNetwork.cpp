/*
 * Plays out advertisements with one slot for each kind and a queue of callbacks. Requests change
 * the slots at once, while their events wait in `pending_` until `BeginFrame` delivers them.
 * `Load` or `Prepare` comes first, then `Show`, then `Close`, which the countdown also calls.
 */
#include "platform/AdNetwork.h"

#include "engine/core/Time.h"

namespace ruvo::platform {

void AdNetwork::Connect(std::function<void()> connected) {
    ready_ = true;
    pending_.push_back(std::move(connected));
}

void AdNetwork::Load(AdKind kind, std::string_view placement) {
    slots_[Index(kind)] = {};
    if (!ready_ || placement.empty()) return Post(kind, AdEvent::LoadFailed);
    Fetch(kind);
}

void AdNetwork::Prepare(AdKind kind, std::string_view placement) {
    Load(kind, placement);
    // Set after `Load`, because that resets the whole slot, this flag included.
    slots_[Index(kind)].refills = ready_ && !placement.empty();
}

void AdNetwork::Show(AdKind kind) {
    Slot& slot = slots_[Index(kind)];
    if (kind == AdKind::Banner) {
        bannerShown_ = slot.loaded;
        return;
    }
    const bool shows = slot.loaded && canShow && !inFront_;
    // A refused show uses up the advertisement too. A refilling slot then fetches at once; after a
    // successful show it waits for `Close`.
    slot.loaded = false;
    Post(kind, shows ? AdEvent::Opened : AdEvent::ShowFailed);
    if (shows) {
        inFront_ = kind;
        secondsLeft_ = kLength;
        Time::SetHeld(true);
    } else if (slot.refills) {
        Fetch(kind);
    }
}

void AdNetwork::Click(AdKind kind) {
    Post(kind, AdEvent::Clicked);
    Post(kind, AdEvent::Returned);
}

void AdNetwork::Close() {
    if (!inFront_) return;
    const AdKind kind = *std::exchange(inFront_, std::nullopt);
    Time::SetHeld(false);
    // Closed with 2 seconds left, a rewarded video posts just `Closed`; at zero it posts `Earned`
    // first.
    if (kind == AdKind::Rewarded && secondsLeft_ <= 0) Post(kind, AdEvent::Earned);
    Post(kind, AdEvent::Closed);
    if (slots_[Index(kind)].refills) Fetch(kind);
}

void AdNetwork::BeginFrame() {
    if (inFront_) {
        // Real time, since game time is held here.
        secondsLeft_ -= Time::RealDelta();
        if (secondsLeft_ <= 0) Close();
    }
    // The queue is emptied before it runs, so whatever a callback posts waits for the next frame
    // and cannot disturb this loop.
    for (const auto& deliver : std::exchange(pending_, {})) deliver();
}

void AdNetwork::Fetch(AdKind kind) {
    pending_.push_back([this, kind] {
        // Availability is read on delivery, not when the fetch was asked for.
        slots_[Index(kind)].loaded = hasAdsToGive;
        events(kind, hasAdsToGive ? AdEvent::Loaded : AdEvent::LoadFailed);
    });
}

void AdNetwork::Post(AdKind kind, AdEvent event) {
    pending_.push_back([this, kind, event] { events(kind, event); });
}

} // namespace ruvo::platform
