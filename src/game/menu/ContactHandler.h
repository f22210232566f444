#pragma once

#include "engine/core/Manager.h"

namespace ruvo {

/// The menu's outward links, and the panel that asks for a rating. The name `Contact` belongs to the physics.
class ContactHandler : public Manager<ContactHandler> {
public:
    Ref<Object> commentPanel;

    void Instagram();
    void Telegram();
    void Youtube();
    void AboutUs() { Instagram(); }
    void OpenAds();
    void ContactUs();

    /// Counts a data push, and asks for a rating from the tenth on.
    void RateUsPanel();
    void RateUs();
    void RejectRateUsPanel();
    void GoogleComment();
};

} // namespace ruvo
