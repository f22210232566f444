#pragma once

#include "engine/core/Object.h"
#include "engine/render/Handles.h"

namespace ruvo {
class MiniMap_Icons;
}

namespace ruvo::scenes {

/// The `MiniMap` with its camera and the plan of the streets, and its round widget, which fills the square `frame`.
void BuildMiniMap(Object& frame);

/// An arrow that turns with the car, with the police states "1" and "2".
MiniMap_Icons& AddCarMapIcon(Object& car);
/// An upright picture for a mission marker; without one, a dot for a checkpoint or goal.
MiniMap_Icons& AddMapIcon(Object& marked, TexturePtr sprite = nullptr, Color color = kWhite, float size = 64);

} // namespace ruvo::scenes
