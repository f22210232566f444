#pragma once

#include "game/playerdata/HostData.h"
#include "game/store/StoreParts.h"

namespace ruvo {

/// The house advertisement: a picture with a link, both named by the server.
class Adss : public Manager<Adss> {
public:
    Ref<Object> ads;
    Ref<ui::Image> img;
    std::string url;
    bool active = false;

    void Initialize(const UpdateData_AdControllerData& ad);
    void Open() const;
};

} // namespace ruvo
