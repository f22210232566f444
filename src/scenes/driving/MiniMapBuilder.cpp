/*
 * Draws the minimap as a small second view of the world: flat pictures of the streets and icons
 * lie on a layer of their own, and a camera above them renders that layer into a round texture
 * shown in the HUD frame. `BuildMiniMap` makes the sheets, camera and widget. `AddCarMapIcon` and
 * `AddMapIcon` hang icons on objects of the world, both through `AddIcon`, so that an icon belongs
 * to the object it marks.
 */
#include "scenes/driving/MiniMapBuilder.h"

#include "art/pictures/MapPictures.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/Layers.h"
#include "game/world/MiniMap_Icons.h"
#include "scenes/kit/Basics.h"

namespace ruvo::scenes {
namespace {

// Icons and sheets are put on `Layers::kMiniMap`, so the engine's name for the map layer has to
// mean the same number.
static_assert(Layers::kMiniMap == kMapLayer);

constexpr int kPixels = 256;
/// Metres from the middle to the edge: the rim on which far icons stay, and room for half an icon.
constexpr float kReach = 368;
constexpr float kCarIconSize = 66;

// Later entries draw over earlier ones: cars over markers, markers over the streets.
enum Order { kSheetOrder, kMarkerOrder, kCarOrder };

MiniMap_Icons& AddIcon(Object& marked, TexturePtr sprite, Color color, float size, Order order) {
    Object& object = marked.AddChild("MapIcon");
    object.SetLayer(Layers::kMiniMap);
    auto& icon = object.Add<MiniMap_Icons>();
    icon.icon = object.Add<SpriteRenderer>();
    icon.icon->order = order;
    icon.SetIcon(std::move(sprite));
    icon.SetColor(color);
    icon.SetScale(size);
    return icon;
}

void LaySheets(Object& root) {
    for (const art::MapSheet& sheet : art::MapSheets()) {
        Object& object = root.AddChild("MapSheet");
        object.SetLayer(Layers::kMiniMap);
        // One metre below the icons, and turned by 90 degrees to lie flat and face the camera
        // above.
        object.SetPose({sheet.centre.x, MiniMap::kIconHeight - 1, sheet.centre.y}, Quat::FromEuler(90, 0, 0));
        auto& picture = object.Add<SpriteRenderer>();
        picture.sprite = sheet.picture;
        picture.size = {sheet.size, sheet.size};
        picture.order = kSheetOrder;
    }
}

Camera& AddMapCamera(Object& root) {
    auto& camera = root.AddChild("MapCamera").Add<Camera>();
    camera.Owner().SetPose(kUp * MiniMap::kCameraHeight, Quat::FromEuler(90, 0, 0));
    camera.orthographic = true;
    // Half the height of the view, so the picture covers 736 metres in 256 pixels, or 2.875 metres
    // a pixel.
    camera.orthographicSize = kReach;
    camera.nearClip = 0.1f;
    // What lies more than 10 metres below the camera is cut off, so the icons and the sheets under
    // them must stay within that depth.
    camera.farClip = 10;
    // Without this mask the map would show the real scene instead of the plan.
    camera.cullingMask = LayerBit(Layers::kMiniMap);
    camera.background = Color::Hex(0x111A2C);
    camera.target = Texture::Target(kPixels, kPixels);
    camera.roundTarget = true;
    return camera;
}

} // namespace

void BuildMiniMap(Object& frame) {
    Object& root = Object::Make("MiniMap");
    LaySheets(root);
    auto& map = root.Add<MiniMap>();
    map.cam = AddMapCamera(root);
    map.cameraTransform = map.cam->Owner();

    kit::Picture(frame, ui::SpriteFromTexture(map.cam->target), Fill(2)).color = kWhite;
    // The player's arrow is part of the widget, not of the world: it takes the middle 12 percent
    // of the frame, from 0.44 to 0.56.
    kit::Picture(frame, ui::SpriteFromTexture(art::MapArrow()), Span({0.44f, 0.44f}, {0.56f, 0.56f})).color =
        kit::kAccent;
    // The ring comes last, so that it covers the edge of the map picture.
    kit::Shape(frame, Fill(),
               {.color = kClear, .radius = ui::kRound, .border = 5, .borderColor = Color::Hex(0xDCE4F4, 0.75f)});
}

MiniMap_Icons& AddCarMapIcon(Object& car) {
    MiniMap_Icons& icon = AddIcon(car, art::MapArrow(), kit::kAccent, kCarIconSize, kCarOrder);
    SpriteRenderer& arrow = *icon.icon;
    icon.iconAnim = icon.Owner().Add<Animator>();
    // A slow pulse from blue up to 60 percent of the way to white.
    icon.iconAnim->AddLoop("1", 1.6f, [&arrow](float t) { arrow.color = Lerp(kit::kInfo, kWhite, Swell(t) * 0.6f); });
    // Red for the first quarter of a second, blue for the second, and round again.
    icon.iconAnim->AddLoop("2", 0.5f, [&arrow](float t) { arrow.color = t < 0.5f ? kit::kBad : kit::kInfo; });
    return icon;
}

MiniMap_Icons& AddMapIcon(Object& marked, TexturePtr sprite, Color color, float size) {
    // A missing sprite becomes a dot, so callers can leave it out.
    MiniMap_Icons& icon = AddIcon(marked, sprite ? std::move(sprite) : art::MapDot(), color, size, kMarkerOrder);
    // Markers stay upright, while the arrow of a car leaves this unset and turns.
    icon.fixRot = true;
    return icon;
}

} // namespace ruvo::scenes
