#include "app/Display.h"

#include "engine/ui/Canvas.h"

namespace ruvo::app {

void Display::Draw() {
    if (!ui::SceneIsCovered()) renderer.Draw();
    painter.Draw();
}

} // namespace ruvo::app
