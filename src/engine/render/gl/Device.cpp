/*
 * Holds the state that the render passes share and issues their draw calls. `BeginView` comes
 * first, as it sends the uniforms and sets the winding that `DrawBatch` relies on. Instances and
 * quads are uploaded before the calls that draw ranges of them. Each draw ends in `Count`, which
 * keeps the statistics and, on a software rasteriser, flushes now and then.
 */
#include "engine/render/gl/Device.h"

#include <malloc.h>

#include <cstddef>
#include <ctime>

#include "engine/core/Time.h"
#include "engine/render/Specks.h"

namespace ruvo::gl {
namespace {

constexpr float kAnisotropy = 8;
/// Without anisotropic filtering, a road seen at a slant needs a sharper level of its texture. A software rasteriser
/// reads that level alone: blending it with the next costs every read as much again, and the seam does not show.
constexpr float kSoftwareSharpness = -0.9f;
/// Shaders animate by a clock that wraps, to keep its precision.
constexpr double kClockPeriod = 10000;
/// A software rasteriser sorts triangles on the calling thread and fills them on others, but only after a flush.
constexpr int kTrianglesPerFlush = 12000;

// A driver that returns no string counts as not saying the word.
bool DriverSays(GLenum topic, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(topic));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

int DriverLimit(GLenum topic) {
    GLint limit = 0;
    glGetIntegerv(topic, &limit);
    return limit;
}

bool IsSoftware() {
    return DriverSays(GL_RENDERER, "llvmpipe") || DriverSays(GL_RENDERER, "softpipe") ||
           DriverSays(GL_RENDERER, "Software");
}

/// A software rasteriser takes and frees megabytes every frame. Handing them back to the system each time was measured
/// to make frames five times as slow.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
}

} // namespace

// `software` is declared first in the class and so is set first; the programs and resources after
// it are built by its value.
Device::Device()
    : software(IsSoftware()),
      largestTexture(DriverLimit(GL_MAX_TEXTURE_SIZE)),
      programs(software ? kSoftwareSharpness : 0),
      resources(!software && DriverSays(GL_EXTENSIONS, "texture_filter_anisotropic") ? kAnisotropy : 1, !software),
      white(Texture::Make(Image(1, 1, kWhite))),
      noise(Texture::Lazy(PaintNoise)),
      specks(Texture::Lazy(PaintSpecks, Texture::Wrap::Clamp, Texture::Filter::Linear)) {
    if (software) KeepFreedMemory();
    using Corner = QuadList::Corner;
    // The vertex array remembers the index buffer and the attributes set while it is bound, so
    // later quad draws need to bind nothing else.
    glBindVertexArray(quads_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
    glBindBuffer(GL_ARRAY_BUFFER, quadCorners_);
    Attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    Attribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
    glBindVertexArray(0);
}

void Device::BeginView(const View& view, const Target& target) {
    frame.viewProjection = view.ViewProjection();
    // The remainder is taken in double precision, before the cast: 25000 seconds become 5000. A
    // float that held the whole time would step ever more coarsely.
    frame.eye = Pack(view.eye, static_cast<float>(std::fmod(Time::Now(), kClockPeriod)));
    frame.pixel = {1.0f / static_cast<float>(target.Width()), 1.0f / static_cast<float>(target.Height())};
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBuffer_);
    // A copy goes out here, so a field of `frame` changed afterwards reaches the shaders only with
    // the next `BeginView`.
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);

    flipped_ = view.flipped;
    unflushedTriangles_ = 0;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Device::UploadInstances(const DrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    Upload(GL_ARRAY_BUFFER, list.instances, GL_STREAM_DRAW);
}

void Device::DrawBatch(const DrawList::Batch& batch) {
    constexpr GLuint kFirstAttribute = 5;
    constexpr std::size_t kStride = sizeof(DrawList::Instance);
    const GLenum indexType = resources.BindMesh(batch.mesh);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // OpenGL ES 3.0 cannot start a draw at a later instance, so the attributes are pointed at the
    // batch's first one instead. An instance is read as a row of `Vec4`s, from location 5 on.
    for (GLuint i = 0; i < kStride / sizeof(Vec4); ++i) {
        Attribute(kFirstAttribute + i, 4, GL_FLOAT, kStride, batch.firstInstance * kStride + i * sizeof(Vec4));
    }
    Switch(GL_CULL_FACE, !batch.material->doubleSided);
    // Clockwise triangles face the viewer in an ordinary view. An inside-out batch or a mirrored
    // view turns that round, and both together cancel out.
    glFrontFace(batch.insideOut == flipped_ ? GL_CW : GL_CCW);

    const Mesh::SubMesh range = batch.mesh->Sub(batch.subMesh);
    // OpenGL wants bytes here: a range that starts at index 300 lies 600 bytes in with short
    // indices and 1200 with long ones.
    const std::size_t offset = range.first * (indexType == GL_UNSIGNED_INT ? sizeof(GLuint) : sizeof(GLushort));
    glDrawElementsInstanced(GL_TRIANGLES, range.count, indexType, reinterpret_cast<const void*>(offset),
                            batch.instanceCount);
    Count(batch.Triangles());
}

void Device::UploadQuads(const std::vector<QuadList::Corner>& corners) {
    glBindVertexArray(quads_);
    glBindBuffer(GL_ARRAY_BUFFER, quadCorners_);
    Upload(GL_ARRAY_BUFFER, corners, GL_STREAM_DRAW);
    const int quads = static_cast<int>(corners.size() / 4);
    // The indices are the same for any quads, so they are rebuilt only when too few. 100 quads
    // make room for 200, and up to 200 later ones cost nothing more. The index buffer is reached
    // through `quads_`, bound above.
    if (quads <= quadCapacity_) return;
    quadCapacity_ = quads * 2;
    std::vector<GLuint> indices;
    for (int quad = 0; quad < quadCapacity_; ++quad) {
        // Two triangles share the diagonal from the first corner to the third, so corners must go
        // round the quad. Quad 2 gives 8, 9, 10 and 8, 10, 11.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

void Device::DrawQuads(int firstQuad, int count) {
    glBindVertexArray(quads_);
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstQuad * 6 * sizeof(GLuint)));
    Count(count * 2);
}

// One triangle without any attributes: the vertex shader can tell its corners apart only by their
// number.
void Device::DrawScreen() {
    glBindVertexArray(empty_);
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

// Processor time of the calling thread alone; time spent asleep or on a driver's other threads
// does not count.
double Device::ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void Device::Count(int triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
    unflushedTriangles_ += triangles;
    // Batches are never split: after 7000 triangles, a batch of 6000 brings the sum to 13000, and
    // the flush follows it.
    if (software && unflushedTriangles_ > kTrianglesPerFlush) {
        unflushedTriangles_ = 0;
        glFlush();
    }
}

} // namespace ruvo::gl
