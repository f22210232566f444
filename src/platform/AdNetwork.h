#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace ruvo::platform {

enum class AdKind { Rewarded, Interstitial, Banner };
enum class AdEvent { Loaded, LoadFailed, Opened, ShowFailed, Clicked, Earned, Closed, Returned };

/// The local stand-in for an advertising service: nothing leaves the machine. Events arrive at the start of a frame,
/// never inside the call that caused them. Game time stands still behind a video or an interstitial.
class AdNetwork final : public System {
public:
    /// Real seconds after which a video or an interstitial ends by itself.
    static constexpr float kLength = 5;

    /// Faults that a real service has now and then.
    bool hasAdsToGive = true;
    bool canShow = true;

    Signal<AdKind, AdEvent> events;

    static AdNetwork& Get() { return Service<AdNetwork>(); }

    /// One of these two comes first. Nothing loads for an empty application key.
    void Configure(std::string_view applicationKey) { ready_ = !applicationKey.empty(); }
    void Connect(std::function<void()> connected);
    /// Drops the advertisement held for `kind` and fetches one. An empty placement fails.
    void Load(AdKind kind, std::string_view placement);
    /// Like `Load`, and fetches the next one by itself whenever this one is used.
    void Prepare(AdKind kind, std::string_view placement);
    bool IsLoaded(AdKind kind) const { return slots_[Index(kind)].loaded; }
    /// A video or interstitial is used up by showing it; the banner stays loaded.
    void Show(AdKind kind);
    void HideBanner() { bannerShown_ = false; }

    // For the screens that stand in for the advertisements.

    std::optional<AdKind> InFront() const { return inFront_; }
    float SecondsLeft() const { return secondsLeft_; }
    bool BannerShown() const { return bannerShown_; }
    /// The placeholders lead nowhere, so the player is back at once: `Clicked`, then `Returned`.
    void Click(AdKind kind);
    /// The close button. A video closed before its end earns nothing.
    void Close();

    void BeginFrame() override;

private:
    struct Slot {
        bool loaded = false;
        bool refills = false;
    };

    static std::size_t Index(AdKind kind) { return static_cast<std::size_t>(kind); }
    void Fetch(AdKind kind);
    void Post(AdKind kind, AdEvent event);

    std::array<Slot, 3> slots_;
    std::vector<std::function<void()>> pending_;
    std::optional<AdKind> inFront_;
    float secondsLeft_ = 0;
    bool ready_ = false;
    bool bannerShown_ = false;
};

} // namespace ruvo::platform
