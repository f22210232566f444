#pragma once

#include "engine/render/gl/Device.h"

namespace ruvo::gl {

/// The pools of light under the lamps round the camera, drawn as seen from above. A surface reads one texel of it,
/// however many lamps there are.
class LampMap {
public:
    explicit LampMap(Device& device) : device_(device) {}

    /// Brings the map up to date and binds it. Returns the feature that reads it, or none by day when no pool is in
    /// view.
    Features Update(const View& camera, bool night);

private:
    void Draw();

    Device& device_;
    Target target_;
    Vec3 center_;
    std::vector<QuadList::Corner> pools_, drawn_;
};

} // namespace ruvo::gl
