#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Sprite.h"

namespace ruvo::ui {

/// One frame of the interface as triangles in window pixels, in as few batches as its order allows.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::uint8_t color[4]; ///< premultiplied
    };

    /// What a batch's pixels come from.
    struct Source {
        enum class Kind { Flat, Glyphs, Sprite };

        Kind kind = Kind::Flat;
        int page = 0; ///< of the glyph atlas
        const Picture* picture = nullptr;

        bool operator==(const Source&) const = default;
    };

    struct Batch {
        Source source;
        Box clip;
        size_t firstIndex = 0, indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    void Clear();
    /// For the triangles that follow.
    void Use(const Source& source, const Box& clip);
    /// For small flat shapes: goes on with the current batch if that draws glyphs, whose pages are white at uv (0, 0).
    void UseFlatOrGlyphs(const Box& clip);

    std::uint32_t AddVertex(Vec2 position, Vec2 uv, Color color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Corners in order round it.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
};

} // namespace ruvo::ui
