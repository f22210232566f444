#pragma once

#include <vector>

#include "engine/render/Listed.h"

namespace ruvo {
class SpriteRenderer;
class WorldText;
} // namespace ruvo

namespace ruvo::scenes {

/// Fades a car's label while a nearer car's label stands over it on the screen, as on a starting grid where the cars
/// wait one behind another, so that the nearer one reads clearly. On the object that holds the label's lines.
class LabelFade final : public Listed<LabelFade> {
public:
    static constexpr float kFaded = 0.2f; ///< the opacity of a label behind another

    std::vector<Ref<WorldText>> lines;
    std::vector<Ref<SpriteRenderer>> sprites;

    /// From 1 when nothing stands over it to `kFaded`.
    float Opacity() const { return opacity_; }

    void OnAfterFrame() override;

private:
    struct Seen {
        float left, right, bottom, top, depth;
    };

    float opacity_ = 1;
    /// The colours that the label's own rules gave, and those last written here, to tell the two apart.
    std::vector<Color> given_, written_;

    Seen OnScreen() const;
    /// Another label nearer the camera stands over `mine` on the screen.
    static bool Behind(const Seen& mine, const LabelFade& other);
    void Apply();
};

} // namespace ruvo::scenes
