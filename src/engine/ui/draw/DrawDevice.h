#pragma once

#include <array>

#include "engine/ui/draw/DrawList.h"
#include "engine/ui/draw/GlyphAtlas.h"

namespace ruvo::ui {

/// The OpenGL side of the painter: its programs, buffers and textures.
class DrawDevice {
public:
    /// A picture as the device has it.
    struct Surface {
        unsigned name = 0;
        Vec2 size; ///< zero when there is nothing to show
        bool premultiplied = true;
    };

    DrawDevice();
    ~DrawDevice();
    DrawDevice(const DrawDevice&) = delete;
    DrawDevice& operator=(const DrawDevice&) = delete;

    /// Draws and uploads the picture if this is its first use.
    const Surface& Prepare(const Sprite& sprite);
    /// Copies the atlas's new glyphs; `fresh` says that it has been started anew.
    void Update(GlyphAtlas& atlas, bool fresh);
    void Draw(const DrawList& list, Vec2 windowSize);

private:
    enum Shading { kFlat, kPremultiplied, kStraight, kShadings };
    struct Known {
        std::weak_ptr<const Picture> picture;
        Surface surface;
        bool owned = false;
    };

    void ForgetEndedPictures();
    Shading Bind(const DrawList::Source& source);

    std::array<unsigned, kShadings> programs_{};
    unsigned vertexArray_ = 0;
    std::array<unsigned, 2> buffers_{};
    std::vector<unsigned> pages_;
    std::unordered_map<const Picture*, Known> pictures_;
};

} // namespace ruvo::ui
