/*
 * Try-out components that work from their own public fields and share no state with one another.
 * Some act in the frame and creation hooks, while `OpenApp` waits to be called. Results go to the
 * log, to notifications or to the desktop.
 */
#include "game/world/authoring/Probes.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "game/playerdata/Notification.h"
#include "platform/Desktop.h"
#include "platform/Settings.h"

namespace ruvo {

void TestDistance::OnFrame() {
    if (!v1 || !v2) return;
    const float distance = Distance(v1->Position(), v2->Position());
    Log::Info("{}", distance);
    Log::Info("{}", std::sqrt(distance));
}

void ProjectorLayer::OnCreate() {
    const Renderer* renderer = Renderer::Current();
    if (!renderer) return;
    Notification::Do(Notification::kSuccess, renderer->DeviceVersion());
    Notification::Do(Notification::kSuccess, renderer->DeviceName());
}

void ProjectorLayer::OnFrame() {
    if (!Input::Get().Pressed(Key::RightMouse)) return;
    // Past the last entry it returns to 0: with three objects, a press at index 2 gives 0. An
    // empty list also gives 0.
    index = index + 1 < Count(p) ? index + 1 : 0;
    ShowOnly(p, index);
    Notification::Do(Notification::kSuccess, Format("{}", index));
}

void GameToken::OpenApp() {
    const platform::LinkSettings& links = platform::GetSettings().links;
    // The page opens when the launch gives false, as it does for an empty id or one without a
    // readable desktop entry.
    if (!platform::LaunchApplication(links.companionApp)) platform::OpenLink(links.companionPage);
}

} // namespace ruvo
