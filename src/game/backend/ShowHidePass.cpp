/*
 * Switches a password field between readable and masked text together with its two icons; `con`
 * flips on each click that counts.
 */
#include "game/backend/ShowHidePass.h"

#include "game/backend/Forms.h"

namespace ruvo {

void ShowHidePass::Click() {
    if (interactable) Reveal(std::exchange(con, !con));
}

void ShowHidePass::DeactiveButton(bool c) {
    interactable = c;
    SetUsable(btn, c);
    Reveal(false);
}

void ShowHidePass::Reveal(bool readable) {
    input->SetMasked(!readable);
    SetShown(sprites[0], readable);
    SetShown(sprites[1], !readable);
}

} // namespace ruvo
