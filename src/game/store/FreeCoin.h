#pragma once

#include "game/store/Badge.h"
#include "game/store/StoreParts.h"

namespace ruvo {

/// The shop's two buttons that pay coins or gold for a video: three in a row, then a pause.
class FreeCoin : public Manager<FreeCoin> {
public:
    Ref<Object> coinObj, gemObj;

    /// `con`: a rewarded video is loaded.
    void InitieButtons(bool con);
    void ReqVideo_Coin(std::string_view check) { ReqVideo(check, true); }
    void ReqVideo_Gem(std::string_view check) { ReqVideo(check, false); }

    void OnFrame() override;

private:
    void ReqVideo(std::string_view check, bool forCoins);

    Badge coinBadge_{BadgeKind::FreeCoin};
    Badge gemBadge_{BadgeKind::FreeGem};
    bool paused_ = false;
};

} // namespace ruvo
