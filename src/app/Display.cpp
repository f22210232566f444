#include "app/Display.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"

namespace ruvo::app {

void Display::Prepare() {
    if (std::exchange(scene_, Scenes::Current()) != Scenes::Current()) framesInScene_ = 0;
    // By the second frame the scene has placed its camera and put up the scenery round it.
    if (++framesInScene_ == 2) renderer.Rehearse();
}

void Display::Draw() {
    if (!ui::SceneIsCovered()) renderer.Draw();
    painter.Draw();
}

Renderer::Stats Display::Stats() const {
    const Renderer::Stats scene = renderer.LastStats();
    const ui::Painter::Stats interface = painter.LastStats();
    return {scene.drawCalls + interface.drawCalls, scene.triangles + interface.triangles, scene.ownSeconds};
}

} // namespace ruvo::app
