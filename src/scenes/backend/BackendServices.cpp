/*
 * Creates the components that talk to the back end, on one "Backend" object under the lasting
 * root, together with the overlay shown while a request runs.
 */
#include "game/backend/CheckConnection.h"
#include "game/backend/GoogleSignIn.h"
#include "game/backend/Mongo.h"
#include "game/backend/WG.h"
#include "game/backend/player_stat.h"
#include "scenes/backend/BackendScreens.h"
#include "scenes/kit/Kit.h"

namespace ruvo::scenes {
namespace {

Object& BuildWaitOverlay(Object& lasting) {
    constexpr float kQuickAnswer = 0.15f; // seconds; a request that takes less blocks presses but shows nothing
    Object& overlay = kit::MakeLayer(&lasting, "ServerWait", kit::Layer::kOverlay);
    // Keeps the back key from reaching the screens below during a request.
    kit::CatchBackKey(overlay);
    kit::Panel(overlay, "Blocker", Fill(), {.color = kClear});
    Object& veil = kit::Shape(overlay, Fill(), {.color = kit::kInk.WithAlpha(0.6f)}).Owner();
    kit::Enter(veil, kit::Entry::Fade, kQuickAnswer);
    Object& plate = kit::Shape(veil, Center(0, 0, 340, 240), kit::kGlass).Owner();
    // The plate spans -120 to 120 in height: the spinner takes -85 to 25 and the label 48 to 92,
    // so they do not touch.
    kit::Spinner(plate, Center(0, -30, 110, 110));
    kit::Label(plate, {"Please wait", "لطفا صبر کنید"}, Center(0, 70, 300, 44));
    return kit::Hidden(overlay);
}

} // namespace

void BuildBackendServices(Object& lasting) {
    Object& backend = lasting.AddChild("Backend");
    // The overlay hangs under `lasting`, beside the "Backend" object, and starts hidden;
    // CheckConnection gets the reference with which to show it.
    backend.Add<CheckConnection>().loadingPanel = BuildWaitOverlay(lasting);
    backend.Add<player_stat>();
    backend.Add<WG>();
    backend.Add<GoogleSignIn>();
    backend.Add<Mongo>();
}

} // namespace ruvo::scenes
