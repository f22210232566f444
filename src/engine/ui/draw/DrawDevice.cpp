/*
 * Holds the GL objects that put a DrawList on the window. While the list is being built, Prepare
 * makes sure that each picture has a texture; Update then copies new glyphs to the page textures,
 * and Draw uploads the triangles and issues one call per batch. Batches name pictures by raw
 * pointer and glyph pages by number, so Prepare and Update have to run before the Draw that uses
 * them. Bitmaps and pages are textures owned here, while a sprite with a texture function borrows
 * its name from the renderer.
 */
#include "engine/ui/draw/DrawDevice.h"

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace ruvo::ui {
namespace {

/// Larger pictures are backdrops, which are never much reduced and cheaper without mipmaps.
constexpr int kLargestMipmapped = 1000;

void AttachShader(GLuint program, GLenum kind, const char* file, int shading) {
    // GLSL wants the version line ahead of all other code, so it is put in front of the asset's
    // text, with SHADING defined right after it.
    const std::string source = Format("#version 300 es\n#define SHADING {}\n{}", shading, ReadAsset(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(shader);
}

GLuint MakeProgram(int shading) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, "shaders/interface.vert", shading);
    AttachShader(program, GL_FRAGMENT_SHADER, "shaders/interface.frag", shading);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Compile results are not queried on their own: a shader that failed to compile makes the link
    // fail, and that ends here.
    if (!linked) throw FatalError("the shaders interface.vert and interface.frag do not compile");
    return program;
}

GLuint MakeTexture(int width, int height, const void* rgba, bool mipmaps) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // GL's default filter reads mipmaps, and a texture without them would count as incomplete, so
    // the filter is set in both cases.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

Vec2 SizeOf(int width, int height) { return {static_cast<float>(width), static_cast<float>(height)}; }

} // namespace

DrawDevice::DrawDevice() {
    for (int shading = 0; shading < kShadings; ++shading) programs_[shading] = MakeProgram(shading);
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(2, buffers_.data());
    glBindVertexArray(vertexArray_);
    // The vertex array remembers which buffer was bound as each attribute was declared, so the
    // binding comes first.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    using Vertex = DrawList::Vertex;
    gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

DrawDevice::~DrawDevice() {
    for (const auto& [picture, known] : pictures_) {
        // Names borrowed from the renderer are left alone, since deleting them would take away
        // textures that it still manages.
        if (known.owned) glDeleteTextures(1, &known.surface.name);
    }
    glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
    glDeleteBuffers(2, buffers_.data());
    glDeleteVertexArrays(1, &vertexArray_);
    for (const GLuint program : programs_) glDeleteProgram(program);
}

// Finds or makes the texture for a sprite. One with a texture function is looked up anew on each
// call, so a changed texture is picked up; one that is drawn is rasterised and uploaded once, then
// kept until the picture ends.
const DrawDevice::Surface& DrawDevice::Prepare(const Sprite& sprite) {
    // Another picture may have lived at this address.
    if (const auto old = pictures_.find(sprite.get()); old != pictures_.end() && old->second.picture.expired()) {
        // Otherwise the new picture would inherit the old entry's owned flag and show the old
        // texture.
        ForgetEndedPictures();
    }
    Known& known = pictures_[sprite.get()];
    known.picture = sprite;
    if (sprite->texture) {
        const TexturePtr texture = sprite->texture();
        Renderer* renderer = Renderer::Current();
        // Without a texture or a renderer the size stays zero, which tells the caller that there
        // is nothing to show.
        known.surface = {};
        if (texture && renderer)
            known.surface = {renderer->TextureName(texture), SizeOf(texture->Width(), texture->Height()), false};
    } else if (!known.owned) {
        const Bitmap bitmap = sprite->draw();
        const bool mipmaps = Max(bitmap.width, bitmap.height) <= kLargestMipmapped;
        known.surface = {MakeTexture(bitmap.width, bitmap.height, bitmap.rgba.data(), mipmaps),
                         SizeOf(bitmap.width, bitmap.height), true};
        known.owned = true;
    }
    return known.surface;
}

// The texture is deleted inside the test, as the entry with its name is gone right afterwards.
void DrawDevice::ForgetEndedPictures() {
    std::erase_if(pictures_, [](const auto& entry) {
        const Known& known = entry.second;
        if (known.picture.expired() && known.owned) glDeleteTextures(1, &known.surface.name);
        return known.picture.expired();
    });
}

void DrawDevice::Update(GlyphAtlas& atlas, bool fresh) {
    constexpr int kSize = GlyphAtlas::kPageSize;
    if (fresh) {
        // An atlas started anew counts its pages from 0 again, so the old textures would no longer
        // match its numbers.
        glDeleteTextures(static_cast<GLsizei>(pages_.size()), pages_.data());
        pages_.clear();
    }
    while (static_cast<int>(pages_.size()) < atlas.PageCount()) {
        // Pages start out transparent, because the gaps between glyphs are not uploaded and
        // filtering can reach into them.
        const std::vector<std::uint8_t> clear(4 * kSize * kSize);
        pages_.push_back(MakeTexture(kSize, kSize, clear.data(), false));
    }
    for (const auto& [page, x, y, image] : atlas.uploads) {
        glBindTexture(GL_TEXTURE_2D, pages_[page]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.rgba.data());
    }
    atlas.uploads.clear();
}

// Binds what the batch reads and returns the index of the program to draw it with. A source with
// no picture is a glyph page, whose pixels are premultiplied.
DrawDevice::Shading DrawDevice::Bind(const DrawList::Source& source) {
    if (source.kind == DrawList::Source::Kind::Flat) return kFlat;
    const Surface surface = source.picture ? pictures_[source.picture].surface : Surface{pages_[source.page], {}, true};
    glBindTexture(GL_TEXTURE_2D, surface.name);
    return surface.premultiplied ? kPremultiplied : kStraight;
}

void DrawDevice::Draw(const DrawList& list, Vec2 windowSize) {
    for (const GLuint program : programs_) {
        // Uniforms belong to a program, so each one needs the window size for itself.
        glUseProgram(program);
        glUniform2f(glGetUniformLocation(program, "windowSize"), windowSize.x, windowSize.y);
    }
    glViewport(0, 0, RoundToInt(windowSize.x), RoundToInt(windowSize.y));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    gl::Upload(GL_ARRAY_BUFFER, list.vertices, GL_STREAM_DRAW);
    // The vertex array also records the index buffer, so this has to follow its binding.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    gl::Upload(GL_ELEMENT_ARRAY_BUFFER, list.indices, GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    // Colours arrive multiplied by alpha: half-transparent red, (0.5, 0, 0, 0.5), over white gives
    // (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.batches) {
        const Box& clip = batch.clip;
        // GL measures from the bottom edge: in a window 720 high, a clip from 100 to 150 starts at
        // 570.
        glScissor(RoundToInt(clip.x), RoundToInt(windowSize.y - clip.Bottom()), RoundToInt(clip.width),
                  RoundToInt(clip.height));
        glUseProgram(programs_[Bind(batch.source)]);
        // The offset is in bytes, so a batch that starts at index 300 begins at byte 1200.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glUseProgram(0);
    // Waits until the batches are drawn, since they look their pictures up in the table that this
    // thins out.
    ForgetEndedPictures();
}

} // namespace ruvo::ui
