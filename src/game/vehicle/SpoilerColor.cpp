/*
 * Gives each painted part the new colour but keeps its material's alpha, and blackens the other
 * parts; an empty `mesh` skips both.
 */
#include "game/vehicle/SpoilerColor.h"

#include "engine/render/MeshRenderer.h"

namespace ruvo {
namespace {

void Paint(const std::vector<Ref<MeshRenderer>>& parts, Color color) {
    for (MeshRenderer* part : parts) {
        Material& material = part->OwnMaterial();
        material.SetColor("_Color", color.WithAlpha(material.GetColor().a));
    }
}

} // namespace

void SpoilerColor::Do(Color color) {
    if (mesh.empty()) return;
    Paint(mesh, color);
    Paint(noneMesh, kBlack);
}

} // namespace ruvo
