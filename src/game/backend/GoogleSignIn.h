#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"
#include "game/playerdata/Packs.h"
#include "platform/GameServices.h"

namespace ruvo {

/// Links the account to the store's game services, or offers the account that is already linked to that user. It lasts
/// the run; each menu gives it its button and panel.
class GoogleSignIn : public Manager<GoogleSignIn> {
public:
    Ref<ui::Text> status_txt;
    Ref<ui::Image> bg_img;
    Ref<Object> foundAccountPanel;
    Ref<ui::TextField> inputField;
    bool initialized = false;
    bool connected = false;
    std::optional<Response_Pack_3> response; ///< the account on offer

    void OnCreate() override { Initialize(); }
    void Initialize();
    /// The status button: signs in, or out when linked.
    void SignIn();
    void SignOut();
    /// Signs in unless linked.
    void GoogleSign();
    void LoadData(const std::string& id);
    /// Replaces the local player with the account on offer, if the word was typed.
    void InitializeGamedata();
    void GooglePlayConnectStuff();
    /// Draws the status button.
    void ShowStatus();

private:
    void OnSignedIn(platform::SignInStatus status);
    void OnLinkReply(std::optional<Response_Pack_3> reply);
};

} // namespace ruvo
