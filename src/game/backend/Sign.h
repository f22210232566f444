#pragma once

#include "engine/core/Manager.h"
#include "game/playerdata/Packs.h"

namespace ruvo {

// PENDING
class Sign : public Manager<Sign> {
public:
    bool createNewPlayer = false;
    std::string temp;
    int lastId = 0;
    void LoadDataPanel(bool, bool) {}
    void InitializeSignUp() {}
    void InitializeAccountData(const std::string&, const std::string&) {}
    void ChangePanel() {}
    void ChangePanel(int) {}
    void SaveDataButtonHandler(bool) {}
    void SavePlayerData() {}
};

} // namespace ruvo
