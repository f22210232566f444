#pragma once

#include <functional>
#include <map>
#include <tuple>

#include "art/world/props/Props.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace ruvo::art {

/// How a drawing is batched, and how far it is seen.
enum class Tier {
    Horizon,   ///< far hills and sea
    Land,      ///< the ground round the roads
    Floor,     ///< roads and paving
    Structure, ///< buildings and bridges; coarser from afar
    Detail,    ///< road paint, kerbs and signs; only near
};

/// What a region looks like: drawings, sorted into chunks whose meshes are made when they first come into view.
class Scenery {
public:
    using Drawing = std::function<void(Painter&)>;

    /// `bounds` must hold all that it draws. The drawing runs later, and perhaps never: it must own what it uses.
    void Draw(Tier tier, const Bounds& bounds, Drawing drawing);
    /// A built prop at a size of its own.
    void Build(const Prop& prop, const Place& place, Vec3 size, float partyWall = 0);
    /// The boxes round what a built prop drawn so would hang over the ground, in the world's axes.
    static std::vector<Volume> OverhangsOf(const Prop& prop, const Place& place, Vec3 size, float partyWall = 0);
    /// Any prop at its usual size. A clear `tint` leaves it its own.
    void Put(const Prop& prop, const Place& place, float scale = 1, Color tint = kClear);

    /// No built prop stands within `radius` of the point.
    bool IsClear(Vec3 point, float radius) const;

    /// Adds the renderers below `parent`.
    void Show(Object& parent) const;

    /// Street lighting, for the scene to switch on at night.
    std::vector<LampField::Lamp> lamps;

private:
    struct Chunk {
        Bounds bounds;
        std::vector<Drawing> drawings;
    };
    struct Copy {
        Mat4 matrix;
        Color tint;
    };

    std::map<std::tuple<Tier, int, int>, Chunk> chunks_;
    std::map<const Prop*, std::vector<Copy>> copies_;
    std::vector<Volume> footprints_;
};

/// The box round a thing of that size that stands at a place, with room for eaves, masts and foundations.
Bounds BoundsOf(const Place& place, Vec3 size);

/// A mesh of its own for something that moves or is switched, drawn with `WorldMaterials`.
MeshSource LooseMesh(Scenery::Drawing drawing, const Bounds& bounds, bool fine = true, bool distant = false);

} // namespace ruvo::art
