/*
 * Passes the surface's indexed triangles, tagged with its area, to the scene's navigation mesh,
 * and gives up its own copy in doing so.
 */
#include "engine/nav/NavSurface.h"

#include "engine/nav/NavMesh.h"

namespace ruvo {

void NavSurface::OnCreate() {
    nav::NavMesh& mesh = Service<nav::NavMesh>();
    const std::vector<Vec3> vertices = std::move(vertices_);
    const std::vector<std::uint32_t> indices = std::move(indices_);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        mesh.Add({{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, area_});
    }
}

} // namespace ruvo
