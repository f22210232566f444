#pragma once

#include "engine/core/Run.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Text.h"
#include "game/playerdata/CF.h"
#include "game/playerdata/Client.h"
#include "game/playerdata/DH.h"
#include "game/playerdata/Notification.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace ruvo::test {

/// A run with the data holder, the client and a bare message panel, in an empty menu: no screen and no monitor.
struct DataWorld {
    /// On a folder of its own unless given one.
    explicit DataWorld(const std::string& serverUrl = "", const platform::TemporaryFolder* given = nullptr) {
        auto environment = platform::Environment::Isolated((given ? *given : folder).Path());
        environment.settings.serverUrl = serverUrl;
        platform::Install(environment);
        Object& root = Object::Make("Lasting");
        root.KeepAcrossScenes();
        root.Add<Client>();
        dh = &root.Add<DH>();
        message = &root.AddChild("Message").Add<ui::Text>();
        root.Add<Notification>().descriptionTxt = message;
        Scenes::Register(kMenuScene, [] {});
        Scenes::LoadNow(kMenuScene);
    }

    static std::string SavePath() { return platform::DataPath(DH::SAVE_NAME); }

    /// Lets a working server answer.
    void Deliver() {
        platform::Http::Settle(60);
        run.Frame();
    }

    platform::TemporaryFolder folder;
    Run run;
    DH* dh;
    ui::Text* message;
};

} // namespace ruvo::test
