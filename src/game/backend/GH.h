#pragma once

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"
#include "game/playerdata/ServerData.h"

namespace ruvo {

/// The gift handler: grants a gift from the server once, and shows what it held.
class GH : public Manager<GH> {
public:
    Ref<Object> Panel;
    Ref<Object> coin, gem, vip;         ///< the panel's rows
    std::array<Ref<ui::Text>, 3> texts; ///< in the same order

    /// By value: the pending gift is cleared on the way.
    void Check(GiftPack gift);
    /// The months of a VIP length class.
    static std::string GiftCalculatior(int id) { return id == 0 ? "1" : id == 1 ? "7" : "14"; }

private:
    void Show(const GiftPack& gift, bool hasVip);
};

} // namespace ruvo
