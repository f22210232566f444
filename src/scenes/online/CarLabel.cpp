/*
 * Hangs a name label with a speech bubble over a car, and puts round the car a trigger for meeting
 * others. CarsCanvas holds the parts of the label. The number, name and stars share a canvas and
 * fade together, while the bubble is a sibling of that canvas, so it can be shown without it and
 * takes no part in the fade. The star and bubble textures are drawn on first use and shared by the
 * labels.
 */
#include "scenes/online/CarLabel.h"

#include "art/missions/MissionProps.h"
#include "art/pictures/Sketch.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/playerdata/LH.h"
#include "game/vehicle/SetCarDetails.h"
#include "game/world/CarsCanvas.h"
#include "game/world/FreeRace.h"
#include "scenes/kit/Theme.h"
#include "scenes/online/LabelFade.h"

namespace ruvo::scenes {

namespace {

constexpr int kStars = 5;
// Metres.
constexpr float kStarSize = 0.25f;
constexpr Vec2 kBubbleSize{3, 1};
constexpr float kBubbleRange = 70, kLabelRange = 200;

TexturePtr StarTexture() {
    static const TexturePtr texture = art::TextureOfPicture(art::Sketched("LabelStar", 64, 64, [](art::Sketch& s) {
        s.Star({50, 53}, 42, 19).Outlined(kWhite, kit::kInk, 10);
    }));
    return texture;
}

TexturePtr BubbleTexture() {
    static const TexturePtr texture = art::TextureOfPicture(art::Sketched("LabelBubble", 384, 128, [](art::Sketch& s) {
        s.Path(
             "M 30 5 L 270 5 Q 295 5 295 30 L 295 50 Q 295 75 270 75 L 164 75 L 150 94 L 136 75 L 30 75 "
             "Q 5 75 5 50 L 5 30 Q 5 5 30 5 Z")
            .Outlined(kWhite, kit::kInk, 5);
    }));
    return texture;
}

Object& AddAbove(Object& parent, std::string name, Vec2 offset) {
    Object& child = parent.AddChild(std::move(name));
    child.SetLocalPosition({offset.x, offset.y, 0});
    return child;
}

WorldText& AddLine(Object& parent, std::string name, float above, float height, Color color) {
    auto& line = AddAbove(parent, std::move(name), {0, above}).Add<WorldText>();
    line.height = height;
    line.color = color;
    line.outlined = true;
    line.maxWidth = 2.7f;
    line.drawDistance = kLabelRange;
    return line;
}

void AddBubble(CarsCanvas& label) {
    Object& bubble = AddAbove(label.Owner(), "Bubble", {0, 0.95f});
    auto& outline = bubble.Add<SpriteRenderer>();
    outline.sprite = BubbleTexture();
    outline.size = kBubbleSize;
    outline.order = 2;
    // In the picture the body of the bubble reaches from 5 to 75 out of 100, with the tail below.
    // Its middle, 40, is 10 above the picture's, which at a height of 1 m puts the words 0.1 m up.
    WorldText& words = AddLine(bubble, "Message", 0.1f, 0.44f, kit::kInk);
    words.outlined = false;
    words.order = 3;
    // Replaces the longer range that AddLine has just set, so it has to follow that call.
    outline.drawDistance = words.drawDistance = kBubbleRange;
    bubble.SetActive(false);
    label.MessagePanel = bubble;
    label.messageTxt = words;
}

} // namespace

CarsCanvas& AddCarLabel(Object& car) {
    auto& label = car.AddChild("Label").Add<CarsCanvas>();
    Object& canvas = label.Owner().AddChild("Canvas", false);
    label.canvas = canvas;
    label.numberTxt = AddLine(canvas, "Number", 0.42f, 0.66f, kit::kAccent);
    label.numberTxt->persianDigits = LH::IsFa(); // the place, in the digits of the rest of the display
    label.nameTxt = AddLine(canvas, "Name", 0, 0.42f, kWhite);
    for (int i = 0; i < kStars; ++i) {
        // The halving is in whole numbers, so the middle star of an odd count sits at 0: five
        // stars stand at -0.5, -0.25, 0, 0.25 and 0.5.
        const float across = static_cast<float>(i - kStars / 2) * kStarSize;
        auto& star = AddAbove(canvas, "Star", {across, -0.3f}).Add<SpriteRenderer>();
        star.sprite = StarTexture();
        star.size = {kStarSize, kStarSize};
        star.drawDistance = kLabelRange;
        label.stars.emplace_back(star);
    }
    label.SetStars(0);
    auto& fade = canvas.Add<LabelFade>();
    // The fade is given its parts after the loop, when the list of stars is complete.
    fade.lines = {label.numberTxt, label.nameTxt};
    fade.sprites = label.stars;
    AddBubble(label);
    return label;
}

void AddMeetingZone(Object& car) {
    // Metres beyond the body: enough that a chaser which bounces off the player stays on him.
    constexpr Vec3 kReach{1.5f, 0.3f, 3};
    Vec3 low, high;
    // The car must already have its collider and its SetCarDetails when this is called, as both
    // are read from it here.
    for (const Vec3 corner : car.Get<ConvexCollider>()->points) {
        low = Min(low, corner);
        high = Max(high, corner);
    }
    Object& zone = car.AddChild("MeetingZone");
    zone.SetLayer(Layers::kDefault);
    // The reach counts twice because it is added at both ends. A body of 2 by 1.4 by 4.6 gets a
    // zone of 5 by 2 by 10.6, centred on the body and not on the car's origin.
    zone.Add<BoxCollider>(high - low + kReach * 2, (low + high) / 2).AsTrigger();
    zone.Add<FreeRace>().carDetail = car.Get<SetCarDetails>();
}

} // namespace ruvo::scenes
