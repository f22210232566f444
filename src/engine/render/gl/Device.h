#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/QuadList.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/FrameUniforms.h"
#include "engine/render/gl/Programs.h"
#include "engine/render/gl/Resources.h"

namespace ruvo::gl {

/// What every pass draws with: the programs, the uploaded assets, and the three kinds of draw call.
class Device {
public:
    /// The rasteriser runs on the processor, where every pixel and triangle counts.
    const bool software;
    /// Pixels along a side; a driver may stop at 2048.
    const int largestTexture;
    Programs programs;
    Resources resources;
    FrameUniforms frame{};
    Pretence pretence;
    Renderer::Stats stats;
    const TexturePtr white, noise, specks;

    Device();

    /// Sends `frame` to the shaders as it stands, for this view, and sets the state for solid meshes.
    void BeginView(const View& view, const Target& target);
    void UploadInstances(const DrawList& list);
    /// These three draw with the program in use.
    void DrawBatch(const DrawList::Batch& batch);
    void DrawQuads(int firstQuad, int count);
    void DrawScreen();
    void UploadQuads(const std::vector<QuadList::Corner>& corners);
    /// Runs the renderer's own work, and adds its processor time to `stats`.
    template <class Work>
    void Own(Work&& work) {
        const double start = ThreadSeconds();
        work();
        stats.ownSeconds += ThreadSeconds() - start;
    }

private:
    static double ThreadSeconds();
    void Count(int triangles);

    BufferName frameBuffer_, instances_, quadCorners_, quadIndices_;
    VertexArrayName quads_, empty_;
    int quadCapacity_ = 0;
    int unflushedTriangles_ = 0;
    bool flipped_ = false;
};

} // namespace ruvo::gl
