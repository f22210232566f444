#pragma once

#include <optional>

#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace ruvo::ui {

/// Which end the filled part of an image starts from.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Radial };

/// A radius that makes a pill or a disc of any size.
inline constexpr float kRound = 1e4f;

/// How an Image is drawn. Lengths are in canvas units.
struct ImageLook {
    Color color{};                   ///< tints the sprite, if there is one
    std::optional<Color> gradient{}; ///< the colour at the bottom
    bool sideways = false;           ///< the gradient runs from left to right
    float radius = 0;
    float skew = 0;     ///< leans the top to the right by this fraction of the height
    float softness = 0; ///< the edge fades over this distance inwards: glows and soft shadows
    float border = 0;
    Color borderColor{};
    float shadow = 0; ///< reach of a halo round the shape
    Color shadowColor{0, 0, 0, 0.5f};
};

/// A coloured, rounded shape or a picture that fills its Rect.
class Image final : public Component, public ImageLook {
public:
    explicit Image(const ImageLook& look = {}) : ImageLook(look) {}

    void SetLook(const ImageLook& look) { static_cast<ImageLook&>(*this) = look; }

    enum class Fit { Contain, Cover, Stretch };
    Sprite sprite;
    Fit fit = Fit::Contain;
    Vec2 gravity{0.5f, 0.5f}; ///< the point, in fractions, that picture and rect have in common
    bool pictureOnly = false; ///< without a sprite it shows nothing, rather than its shape

    /// Clamped to 0..1.
    void SetFill(float amount) { fill_ = amount > 0 ? Min(amount, 1.0f) : 0; }
    float Fill() const { return fill_; }
    FillMode fillMode = FillMode::FromLeft;
    /// A radial fill is an arc of the inscribed circle: degrees clockwise from the top. Its gradient runs along it.
    float arcStart = 0, arcSweep = 360;
    float arcWidth = 0; ///< 0 for a pie

private:
    float fill_ = 1;
};

} // namespace ruvo::ui
