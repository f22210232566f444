#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Manager.h"
#include "engine/ui/Fwd.h"

namespace ruvo {

namespace ui {
enum class TextAlign;
}

/// One scene text in both languages.
struct LHItem {
    Ref<ui::Text> _text;
    std::string en, fa;
    bool needAlignment = false;

    const std::string& T(bool isFa) const { return isFa ? fa : en; }
    ui::TextAlign A(bool isFa) const;
};

/// A group of scene texts; `LH::Bind` makes them.
class LH_Item : public Component {
public:
    std::vector<LHItem> items;

    /// Texts that are in this language already keep whatever the game has written into them since.
    void Do(bool isFa);

private:
    std::optional<bool> applied_;
};

/// Groups of texts that change their language together.
struct LH_List {
    std::vector<Ref<LH_Item>> items;

    void Do(bool isFa);
};

/// The texts of the loaded scene.
class LH_Holder : public Manager<LH_Holder>, public LH_List {};

/// The texts under its own object, which outlives the scenes.
class LH_Common : public Manager<LH_Common>, public LH_List {};

} // namespace ruvo
