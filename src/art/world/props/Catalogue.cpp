#include "art/world/props/Props.h"
#include "engine/core/Assets.h"
#include "engine/core/Format.h"

namespace ruvo::art {
namespace {

using namespace models;
using enum Prop::Kind;

// The nave, the transept and the steeple, as the model draws them: the corners between them are open ground.
constexpr SolidPart kCathedralPlan[] = {
    {{0, 0, -4}, {22, 84, 64}}, {{0, 0, -12}, {34, 84, 22}}, {{0, 0, 29}, {13, 84, 13}}};
// The tower at the foot of the sails, which turn high above the cars.
constexpr SolidPart kWindmillPlan[] = {{{0, 0, 0}, {11.2f, 34, 11.2f}}};
// Where each stands on the ground or hangs low enough to meet a car: wings, tails, booms and cabs are above them.
constexpr SolidPart kPlanePlan[] = {{{0, 0, 1.35f}, {3.4f, 4.7f, 17.7f}}, // the fuselage where its belly is low
                                    {{0, 0, 0}, {5.3f, 2.4f, 1.2f}},      // the main wheels
                                    {{0, 0, 10.5f}, {0.6f, 2.4f, 1}},     // the nose wheel
                                    {{-5, 0, 2.25f}, {1.9f, 2.6f, 3.5f}},
                                    {{5, 0, 2.25f}, {1.9f, 2.6f, 3.5f}}};
// Its back wall, its two wings and the roof over the door, through which cars drive in.
constexpr SolidPart kWorkshopPlan[] = {{{0, 0, -14}, {56, 11, 2}},
                                       {{0, kWorkshopDoor.y, 0}, {56, 11 - kWorkshopDoor.y, 30}},
                                       {{-17, 0, 0}, {22, 11, 30}},
                                       {{17, 0, 0}, {22, 11, 30}}};
constexpr SolidPart kControlTowerPlan[] = {{{0, 0, 0}, {8.8f, 38, 8.8f}}};
constexpr SolidPart kBarnPlan[] = {{{-6, 0, 0}, {20, 14, 26}}, {{11, 0, -5}, {8, 18, 8}}, {{11, 0, 5}, {8, 18, 8}}};
constexpr SolidPart kPylonPlan[] = {{{0, 0, 0}, {8.2f, 34, 8.2f}}};
constexpr SolidPart kCranePlan[] = {{{-10, 0, -9}, {1.6f, 37, 1.6f}},
                                    {{10, 0, -9}, {1.6f, 37, 1.6f}},
                                    {{-10, 0, 9}, {1.6f, 37, 1.6f}},
                                    {{10, 0, 9}, {1.6f, 37, 1.6f}}};
// Posts, crossbar and the net's back: the mouth is open.
constexpr SolidPart kGoalPlan[] = {{{0, 0, -4.25f}, {26.7f, 8, 0.5f}},
                                   {{0, 8, 0}, {26, 0.5f, 8}},
                                   {{-13.35f, 0, 0}, {0.7f, 8, 8}},
                                   {{13.35f, 0, 0}, {0.7f, 8, 8}}};
// Round things, in two crossed boxes inside where they meet the ground; the corners of the box round them are open.
constexpr SolidPart kButtePlan[] = {{{0, 0, 0}, {62, 70, 40}}, {{0, 0, 0}, {40, 70, 62}}};
constexpr SolidPart kVolcanoPlan[] = {{{0, 0, 0}, {590, 260, 380}}, {{0, 0, 0}, {380, 260, 590}}};
constexpr SolidPart kTankPlan[] = {{{0, 0, 0}, {28, 20, 18}}, {{0, 0, 0}, {18, 20, 28}}};
// The round foot of the tower and its three legs, which splay out to 20 m; cars pass between them.
constexpr SolidPart kTvTowerPlan[] = {{{0, 0, 0}, {26.6f, 22, 18}},
                                      {{0, 0, 0}, {18, 22, 26.6f}},
                                      {{0, 0, 18}, {4.6f, 8, 8}},
                                      {{17.3f, 0, -10}, {5.2f, 8, 4.8f}},
                                      {{-17.3f, 0, -10}, {5.2f, 8, 4.8f}}};
// The wheel's footing and the feet of its four legs; the lowest cabins pass above a car.
constexpr SolidPart kFerrisWheelPlan[] = {{{0, 0, 0}, {22, 4, 10}},
                                          {{-14.6f, 0, -7.4f}, {3.6f, 4, 3.2f}},
                                          {{14.6f, 0, -7.4f}, {3.6f, 4, 3.2f}},
                                          {{-14.6f, 0, 7.4f}, {3.6f, 4, 3.2f}},
                                          {{14.6f, 0, 7.4f}, {3.6f, 4, 3.2f}}};

constexpr Prop kProps[] = {
    {"tree", Tree, {7, 8.5f, 7}, Repeated, 620, 0.5f, Color::Hex(0x62B03A), 0, {}, true},
    {"pine", Pine, {5.4f, 12, 5.4f}, Repeated, 800, 0.5f, Color::Hex(0x3A8F52)},
    {"snowPine", SnowPine, {5.4f, 12, 5.4f}, Repeated, 800, 0.5f},
    {"palm", Palm, {10, 12, 10}, Repeated, 520, 0.45f},
    {"cypress", Cypress, {2.8f, 10, 2.8f}, Repeated, 520, 0.6f, Color::Hex(0x3F8F48)},
    {"bush", Bush, {3, 1.7f, 3}, Repeated, 130, 0, Color::Hex(0x4C9F42)},
    {"rock", Rock, {5, 2.8f, 5}, Repeated, 320, 2.6f, Color::Hex(0x9A988E)},
    {"cactus", Cactus, {3.4f, 6, 3.4f}, Repeated, 320, 0.6f},
    {"hay", Hay, {2.6f, 2.2f, 2.6f}, Repeated, 320, 1.6f},
    {"vent", Vent, {7, 2.4f, 7}, Repeated, 360, 3},
    {"streetLamp", StreetLamp, {1, 9.6f, 7.4f}, Repeated, 280, 0.3f},
    {"lantern", Lantern, {1, 6, 1}, Repeated, 130, 0.3f},
    {"bench", Bench, {2.2f, 1, 0.8f}, Repeated, 90},
    {"parasol", Parasol, {4, 3, 4}, Repeated, 240, 0, Color::Hex(0xFF6A50)},
    {"signalPost", SignalPost, {13, 7.4f, 1}, Repeated, 240, 0.3f},
    {"busStop", BusStop, {5, 2.8f, 1.8f}},
    {"roadSign", RoadSign, {1, 3.4f, 0.2f}},
    {"hoarding", Hoarding, {15, 14, 1.2f}, Built, 0, 1},
    {"advert", Advert, {11, 14, 12}, Built, 0, 1},
    {"bunting", Bunting, {28, 9, 0.4f}, Aloft},
    {"flag", Flag, {3.4f, 8, 3.4f}, Repeated, 260, 0, Color::Hex(0xFF5038)},
    {"planter", Planter, {2.8f, 1.3f, 1.2f}, Repeated, 120},
    {"kiosk", Kiosk, {4, 3.6f, 2.2f}},
    {"tent", Tent, {8, 5.4f, 8}, Repeated, 380, 6},
    {"fountain", Fountain, {14, 6, 14}},
    {"ramp", Ramp, {9, 2.8f, 16}},
    {.name = "butte", .model = Butte, .size = {80, 70, 80}, .plan = kButtePlan},
    {.name = "volcano", .model = Volcano, .size = {640, 260, 640}, .plan = kVolcanoPlan},
    {"tower", Tower, {44, 120, 44}},
    {"apartments", Apartments, {34, 28, 22}},
    {"townhouse", Townhouse, {15, 15, 16}},
    {"hotel", Hotel, {48, 44, 30}},
    {"house", House, {19, 10, 12}},
    {.name = "workshop", .model = Workshop, .size = {56, 11, 30}, .plan = kWorkshopPlan},
    {.name = "tvTower", .model = TvTower, .size = {44, 290, 44}, .plan = kTvTowerPlan},
    {.name = "cathedral", .model = Cathedral, .size = {34, 84, 72}, .plan = kCathedralPlan},
    {.name = "ferrisWheel", .model = FerrisWheel, .size = {76, 80, 18}, .plan = kFerrisWheelPlan},
    {"lighthouse", Lighthouse, {10, 40, 10}},
    {"balloon", Balloon, {24, 130, 24}, Aloft},
    {"warehouse", Warehouse, {54, 14, 40}},
    {"containers", Containers, {12.2f, 10.4f, 10}},
    {.name = "tank", .model = Tank, .size = {30, 20, 30}, .plan = kTankPlan},
    {.name = "crane", .model = Crane, .size = {22, 62, 20}, .boom = 44, .plan = kCranePlan},
    {"ship", Ship, {30, 42, 170}, Afloat},
    {"sailboat", Sailboat, {5, 18, 15}, Afloat},
    {"chalet", Chalet, {14, 11, 14}},
    {.name = "barn", .model = Barn, .size = {36, 18, 26}, .plan = kBarnPlan},
    {.name = "windmill", .model = Windmill, .size = {26, 34, 12}, .plan = kWindmillPlan},
    {"turbine", Turbine, {64, 102, 10}, Built, 0, 4},
    {"waterTower", WaterTower, {11, 26, 11}},
    {.name = "pylon", .model = Pylon, .size = {10, 34, 16}, .plan = kPylonPlan},
    {"grandstand", Grandstand, {40, 16, 16}},
    {"pits", Pits, {39, 11, 14}},
    {"floodlight", Floodlight, {7, 32, 1.5f}, Built, 0, 1},
    {.name = "goal", .model = Goal, .size = {26, 8, 8}, .plan = kGoalPlan},
    {"hangar", Hangar, {52, 17, 44}},
    {.name = "plane", .model = Plane, .size = {30, 10, 30}, .plan = kPlanePlan},
    {.name = "controlTower", .model = ControlTower, .size = {14, 38, 14}, .plan = kControlTowerPlan},
};

} // namespace

const Prop* FindProp(std::string_view name) {
    for (const Prop& prop : kProps) {
        if (prop.name == name) return &prop;
    }
    return nullptr;
}

std::span<const Prop> AllProps() { return kProps; }

const Prop& PropNamed(std::string_view name) {
    if (const Prop* prop = FindProp(name)) return *prop;
    throw FatalError(Format("assets/world: there is no prop called \"{}\"", name));
}

} // namespace ruvo::art
