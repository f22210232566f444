#pragma once

namespace ruvo::ui {

// PENDING
class Painter {
public:
    void Draw() {}
};

} // namespace ruvo::ui
