#pragma once

#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLight.h"
#include "engine/render/Texture.h"

namespace ruvo {

/// Everything of a view that is drawn as loose rectangles: marks on the ground, sprites, texts, particles and glare.
class QuadList {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Rgba color; ///< premultiplied; alpha 0 only adds light
    };

    /// Quads that follow each other with one texture; null stands for the specks.
    struct Run {
        TexturePtr texture;
        int firstQuad = 0;
        int quadCount = 0;
    };

    /// Four for each quad, round its edge.
    std::vector<Corner> corners;
    /// The first lies on the ground, and goes under see-through meshes; the others go over them.
    std::vector<Run> runs;

    /// `wetness`, 0..1, is how plainly the road mirrors lamps.
    void Gather(const View& view, const SceneLight& light, float wetness);

private:
    void AddSkidMarks();
    void AddBlobShadows();
    void AddSprites();
    void AddParticles(const ParticleSystem& system);
    void AddBeams();
    void AddGlares(bool onRoad, float strength);
    void AddGlare(Vec3 position, float size, Color color);
    void AddGlareOnRoad(Vec3 position, float height, float size, Color color);

    void Use(const TexturePtr& texture);
    /// `across` and `upward` reach from the centre to the edges.
    void AddQuad(Vec3 center, Vec3 across, Vec3 upward, Color premultiplied, Vec2 topLeft, Vec2 bottomRight);
    void AddSpeck(Speck speck, Vec3 center, Vec3 across, Vec3 upward, Color premultiplied);

    const View* view_ = nullptr;
    const SceneLight* light_ = nullptr;
    TexturePtr plain_ = Texture::Make(Image(1, 1, kWhite));
};

} // namespace ruvo
