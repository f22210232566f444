#pragma once

#include "engine/render/Handles.h"
#include "engine/render/Listed.h"

namespace ruvo {

/// A flat, unlit picture in its object's xy plane, upright for someone who looks along the object's +z.
class SpriteRenderer : public Listed<SpriteRenderer> {
public:
    /// Null draws a plain rectangle.
    TexturePtr sprite;
    Color color = kWhite;
    Vec2 size{1, 1}; ///< metres, times the object's scale
    /// It faces the camera whatever the object's rotation.
    bool billboard = false;
    /// Higher is drawn later; within one order, the nearer is.
    int order = 0;
    float drawDistance = 0; ///< metres; 0 is as far as the camera sees
};

/// One line of text in the world, in any script, centred on its object and placed like a sprite.
class WorldText : public Listed<WorldText> {
public:
    std::string text; ///< drawn as it is, without markup
    Color color = kWhite;
    float height = 0.3f; ///< of the line, metres, times the object's scale
    float maxWidth = 0;  ///< a longer text is squeezed; 0 is no limit
    bool outlined = false;
    bool billboard = false;
    int order = 1;
    float drawDistance = 60;
    bool persianDigits = false; ///< draws its digits as Persian ones

    /// The text as a white picture, made anew when it has changed; null for no text.
    const TexturePtr& Picture() const;

private:
    mutable TexturePtr picture_;
    mutable std::string pictured_;
};

} // namespace ruvo
