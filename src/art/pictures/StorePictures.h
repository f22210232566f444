#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"

/// The pictures that only the shop and the rewards show. Like those of "Pictures.h" they are square and lazy.
namespace ruvo::art {

/// The pale outline of a chest.
ui::Sprite EmptyChestPicture();
ui::Sprite PassPicture();
ui::Sprite NoAdsPicture();
ui::Sprite FestivalPicture();
/// A fan of 1 to 7 silver tickets.
ui::Sprite TicketFanPicture(int count);

// The parts that have no model of their own to be shown by.
ui::Sprite SuspensionPicture();
ui::Sprite PlatePicture();
ui::Sprite FlyKitPicture();
ui::Sprite BackFirePicture();

/// A white light that fades to its edge; it stays round in a place of any shape.
ui::Sprite HaloPicture();
/// Streaks of that colour and a floor, to lie behind a car's picture.
ui::Sprite CarStagePicture(Color hue);

/// A disc of equal slices with the first one's middle at the top; the rim round it; the pointer, aiming down.
ui::Sprite WheelFacePicture(int slices);
ui::Sprite WheelRimPicture();
ui::Sprite WheelPointerPicture();

} // namespace ruvo::art
