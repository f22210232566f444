/*
 * Mirrors the save fault on screen each frame and holds back the first attempt to close with
 * unsaved progress.
 */
#include "game/menu/SaveWarning.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/QuitGame.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "game/playerdata/SaveNotices.h"

namespace ruvo {

void SaveWarning::OnFrame() {
    const DH* data = DH::ins();
    std::string fault = data ? data->SaveFault() : std::string();
    SetShown(panel, !fault.empty() && !LoadingScreen::OnLoading()); // the start's own screen says it
    // The text is set only when it differs, not every frame. The move comes last because the
    // panel's line still needs `fault`.
    if (!fault.empty() && text && text->text != fault) ui::SetText(text, std::move(fault));
}

bool SaveWarning::HoldClose() {
    SaveWarning* warning = ins();
    const DH* data = DH::ins();
    // The flag is raised last in the chain, so a close with nothing unsaved does not use up the
    // one question.
    if (!warning || !data || !data->Unsaved() || std::exchange(warning->closeAsked_, true)) return false;
    if (auto* question = QuitGame::ins()) {
        question->QuitPanel(true);
    } else if (Notification::ins()) {
        Notification::Do(Notification::kFailure, data->SaveFault() + SaveNotices::LostOnQuit());
    } else {
        return false; // with nowhere to ask, holding the close would say nothing
    }
    return true;
}

} // namespace ruvo
