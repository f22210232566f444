/*
 * Puts a hidden, pulsing counter on a button's corner and registers it under the given slot with
 * the matching counter component, which is created on a "Badges" object if there is no instance
 * yet.
 */
#include "scenes/kit/Badge.h"

#include "scenes/kit/Motion.h"

namespace ruvo::scenes::kit {
namespace {

template <class Counters>
void AddBadgeOf(Object& button, int slot) {
    constexpr ui::ImageLook kLook{.color = Color::Hex(0xFF6470),
                                  .gradient = Color::Hex(0xE01F3D),
                                  .radius = ui::kRound,
                                  .border = 3,
                                  .borderColor = kWhite};
    Counters& counters = Counters::ins() ? *Counters::ins() : Object::Make("Badges").template Add<Counters>();
    Object& badge = Hidden(Shape(button, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-12, 12}, {44, 44}}, kLook)).Owner();
    badge.name = "Badge";
    Pulse(badge, "idle", 0.12f);
    counters.alerts[slot] = badge;
    // The same slot indexes both arrays: alerts holds the object to show or hide, txts the number
    // inside it.
    counters.txts[slot] = Label(badge, "0", Fill(4), kLabel.Sized(24));
}

} // namespace

void AddBadge(Object& button, AH::Slot slot) { AddBadgeOf<AH>(button, slot); }
void AddBadge(Object& button, AH_Holder::Slot slot) { AddBadgeOf<AH_Holder>(button, slot); }

} // namespace ruvo::scenes::kit
