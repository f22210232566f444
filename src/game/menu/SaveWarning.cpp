#include "game/menu/SaveWarning.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/menu/LoadingScreen.h"
#include "game/playerdata/DH.h"

namespace ruvo {

void SaveWarning::OnFrame() {
    const DH* data = DH::ins();
    std::string fault = data ? data->SaveFault() : std::string();
    SetShown(panel, !fault.empty() && !LoadingScreen::OnLoading()); // the start's own screen says it
    if (!fault.empty() && text && text->text != fault) ui::SetText(text, std::move(fault));
}

} // namespace ruvo
