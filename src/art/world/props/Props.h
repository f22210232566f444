#pragma once

#include <span>
#include <string_view>

#include "art/world/draw/Painter.h"

namespace ruvo::art {

/// Draws a thing that stands on the origin, faces +z and fills about `size`.
using Model = void (*)(Painter& p, Vec3 size);

/// A box of a prop's solid, standing on the ground in the prop's axes.
struct SolidPart {
    Vec3 foot;
    Vec3 size;
};

/// A thing that can be placed in the world by its name.
struct Prop {
    enum class Kind {
        Built,    ///< every one is drawn anew, with dice of its own
        Afloat,   ///< likewise, at the level of the water
        Aloft,    ///< likewise, high in the air
        Repeated, ///< all share one mesh, and may be tinted
    };

    std::string_view name;
    Model model;
    Vec3 size;
    Kind kind = Kind::Built;
    float range = 0; ///< metres to which a repeated prop is drawn
    float trunk =
        0; ///< width of the solid post in its middle; at 0 a built prop is solid all over, any other not at all
    Color tint = kWhite;
    float boom = 0; ///< metres by which it reaches out over its neighbours
    /// A solid built prop whose plan is not a rectangle is solid in these boxes, not in one round all of it.
    std::span<const SolidPart> plan;
    /// A repeated prop whose model draws a coarser version still when the painter is `distant`.
    bool outline = false;
};

/// Null for an unknown name.
const Prop* FindProp(std::string_view name);
std::span<const Prop> AllProps();
/// Throws a `FatalError` for an unknown name.
const Prop& PropNamed(std::string_view name);

namespace models {

// Plants and rocks
void Tree(Painter& p, Vec3 size);
void Pine(Painter& p, Vec3 size);
void SnowPine(Painter& p, Vec3 size);
void Palm(Painter& p, Vec3 size);
void Cypress(Painter& p, Vec3 size);
void Bush(Painter& p, Vec3 size);
void Rock(Painter& p, Vec3 size);
void Cactus(Painter& p, Vec3 size);
void Butte(Painter& p, Vec3 size);
void Vent(Painter& p, Vec3 size);
void Volcano(Painter& p, Vec3 size);

// Street furniture
void StreetLamp(Painter& p, Vec3 size);
void Lantern(Painter& p, Vec3 size);
void Bench(Painter& p, Vec3 size);
void Parasol(Painter& p, Vec3 size);
void BusStop(Painter& p, Vec3 size);
void RoadSign(Painter& p, Vec3 size);
void SignalPost(Painter& p, Vec3 size);
/// A billboard with a blank front, and one with a poster of its own.
void Hoarding(Painter& p, Vec3 size);
void Advert(Painter& p, Vec3 size);
void Bunting(Painter& p, Vec3 size);
void Flag(Painter& p, Vec3 size);
void Planter(Painter& p, Vec3 size);
void Kiosk(Painter& p, Vec3 size);
void Fountain(Painter& p, Vec3 size);
void Ramp(Painter& p, Vec3 size);

// Town buildings
void Tower(Painter& p, Vec3 size);
void Apartments(Painter& p, Vec3 size);
void Townhouse(Painter& p, Vec3 size);
void Hotel(Painter& p, Vec3 size);
void House(Painter& p, Vec3 size);
void Workshop(Painter& p, Vec3 size);

// Landmarks
void TvTower(Painter& p, Vec3 size);
void Cathedral(Painter& p, Vec3 size);
void FerrisWheel(Painter& p, Vec3 size);
void Lighthouse(Painter& p, Vec3 size);
void Balloon(Painter& p, Vec3 size);

// The harbour
void Warehouse(Painter& p, Vec3 size);
void Containers(Painter& p, Vec3 size);
void Tank(Painter& p, Vec3 size);
void Crane(Painter& p, Vec3 size);
void Ship(Painter& p, Vec3 size);
void Sailboat(Painter& p, Vec3 size);

// The country
void Chalet(Painter& p, Vec3 size);
void Barn(Painter& p, Vec3 size);
void Hay(Painter& p, Vec3 size);
void Windmill(Painter& p, Vec3 size);
void Turbine(Painter& p, Vec3 size);
void WaterTower(Painter& p, Vec3 size);
void Pylon(Painter& p, Vec3 size);

// Sports grounds and the airfield
void Grandstand(Painter& p, Vec3 size);
void Tent(Painter& p, Vec3 size);
void Pits(Painter& p, Vec3 size);
void Floodlight(Painter& p, Vec3 size);
void Goal(Painter& p, Vec3 size);
void Hangar(Painter& p, Vec3 size);
void Plane(Painter& p, Vec3 size);
void ControlTower(Painter& p, Vec3 size);

} // namespace models

/// Where the bulb of a street lamp and of a lantern is.
inline constexpr Vec3 kStreetLampBulb{0, 9.2f, 3};
inline constexpr Vec3 kLanternBulb{0, 5.1f, 0};
/// The middles of a signal post's two heads, which face +z; their lamps are `kSignalLampGap` apart.
inline constexpr Vec3 kSignalHeads[] = {{5.6f, 6.2f, 0.25f}, {0, 3.2f, 0.35f}};
inline constexpr float kSignalLampGap = 0.55f;
/// The face of a hoarding.
inline constexpr Vec3 kHoardingFace{0, 10, 0.35f};
inline constexpr Vec2 kHoardingSize{14, 7};
/// The opening in the front of the workshop.
inline constexpr Vec2 kWorkshopDoor{12, 5.5f};

} // namespace ruvo::art
