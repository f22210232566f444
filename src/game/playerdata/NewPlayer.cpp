/*
 * Builds the document of a player who has nothing yet. Member defaults supply most of it, and only
 * what depends on the current stamp or on the content tables is set over them.
 */
#include "game/playerdata/NewPlayer.h"

#include "game/playerdata/CF.h"

namespace ruvo {
namespace {

constexpr int kStartingTickets = 2;
constexpr int kSecondsToFirstTicket = 10;
constexpr int kOfferDays = 7;
constexpr int kSeasonDays = 30;
constexpr float kFactoryTravel = 0.15f;

PD_Cars FactoryCar(const GameData& content, int id) {
    PD_Cars car;
    car.carsColors = content.colorTemp[id];
    car.rings = {.selected = content.brakeTemp[id], .color = kBlackColorId};
    car.brakes.color = kCaliperColorId;
    // Set field by field, unlike `rings` above, because assigning a whole new PD_Cars_Data would
    // turn off the `con` that spoilers start with.
    car.spoilers.selected = content.spoilerTemp[id];
    car.spoilers.color = content.colorTemp[id];
    car.interior.selected = content.interiorTemp[id];
    car.steeringWheel.selected = content.steeringWheelTemp[id];
    car.suspension = {kFactoryTravel, kFactoryTravel, 0, 0};
    return car;
}

} // namespace

PlayerData MakeNewPlayer(const GameData& content, double now) {
    PlayerData player;
    player.dailyQuest.timer = now + kSecondsPerDay;
    player.OfferTimer = now + kOfferDays * kSecondsPerDay;
    // Two tickets at once, and the next free one ten seconds later.
    player.silverTicket = {kStartingTickets, now + kSecondsToFirstTicket};
    player.sp.time = now + kSeasonDays * kSecondsPerDay;
    player.sp.season = 1;
    player.firstTimeBox = true;
    for (int id = 0; id < kCarCount; ++id) player.cars[id] = FactoryCar(content, id);
    return player;
}

} // namespace ruvo
