/*
 * Draws a breathing ring round a named object of the interface. After each frame the ring keeps
 * its target while that is shown, or else searches the shown canvases again, and then takes over
 * the target's box. Without a target it turns transparent instead of inactive, so that it can go
 * on searching.
 */
#include "scenes/tutorial/Spotlight.h"

#include "engine/core/Time.h"
#include "engine/ui/Interface.h"
#include "scenes/kit/Basics.h"

namespace ruvo::scenes {
namespace {

class Spotlight final : public Component {
public:
    explicit Spotlight(std::vector<std::string> targets) : targets_(std::move(targets)) {}

    void OnAfterFrame() override {
        constexpr float kClearance = 10, kBreath = 5, kBreathSpeed = 6;
        // A target that is still shown is kept, even if an object with an earlier name has
        // appeared since.
        if (!IsShown(target_)) target_ = FindTarget();
        ui::Rect& rect = RectOf(*this);
        rect.alpha = target_ ? 1 : 0;
        if (!target_) return;
        const float breath = kBreath * static_cast<float>(std::sin(Time::RealNow() * kBreathSpeed));
        // A negative inset enlarges the box, here by 5 to 15 units on each side as the breath
        // swings between -5 and 5.
        const ui::Box box = RectOf(*target_).CanvasBox().Inset(-kClearance - breath);
        rect.place = TopLeft(box.x, box.y, box.width, box.height);
    }

private:
    Object* FindTarget() const {
        // The names form the outer loop, so an earlier name wins on whichever canvas it is found.
        for (const std::string& name : targets_) {
            for (const ui::Canvas* canvas : ui::Interface::Get().ShownCanvases()) {
                if (Object* found = canvas->Owner().Find(name); IsShown(found) && found->Get<ui::Rect>()) return found;
            }
        }
        return nullptr;
    }

    std::vector<std::string> targets_;
    Ref<Object> target_;
};

} // namespace

Object& AddSpotlight(Object& layer, std::vector<std::string> targets) {
    constexpr ui::ImageLook kRing{.color = kWhite.WithAlpha(0.1f),
                                  .radius = 28,
                                  .border = 5,
                                  .borderColor = kit::kAccent,
                                  .shadow = 30,
                                  .shadowColor = kit::kAccent.WithAlpha(0.5f)};
    Object& ring = kit::Shape(layer, Item(), kRing).Owner();
    ring.name = "Spotlight";
    ring.Add<Spotlight>(std::move(targets));
    return ring;
}

} // namespace ruvo::scenes
