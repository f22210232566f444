/*
 * Collects triangles in three arrays: vertices, indices into them, and batches that each cover a
 * run of indices. A caller first chooses a source and clip with Use, then adds vertices and the
 * triangles between them, which count towards the last batch.
 */
#include "engine/ui/draw/DrawList.h"

#include "engine/render/Image.h"

namespace ruvo::ui {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::Use(const Source& source, const Box& clip) {
    if (!batches.empty() && batches.back().source == source && batches.back().clip == clip) return;
    // A batch starts where the indices end now, so the batches follow one another without gaps and
    // keep the painting order.
    batches.push_back({source, clip, indices.size(), 0});
}

void DrawList::UseFlatOrGlyphs(const Box& clip) {
    const bool glyphs = !batches.empty() && batches.back().source.kind == Source::Kind::Glyphs;
    Use(glyphs ? batches.back().source : Source{}, clip);
}

std::uint32_t DrawList::AddVertex(Vec2 position, Vec2 uv, Color color) {
    const float alpha = Clamp01(color.a);
    // Capped at 1 before the multiplication, so that no channel ends up above alpha.
    const auto channel = [alpha](float value) { return ToByte(Min(value, 1.0f) * alpha); };
    vertices.push_back({position, uv, {channel(color.r), channel(color.g), channel(color.b), ToByte(alpha)}});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
    // There must be a batch already, so Use comes before the first triangle.
    batches.back().indexCount += 3;
}

void DrawList::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

} // namespace ruvo::ui
