/*
 * Sends a description of the local player's car once connected, and on the server turns each
 * accepted description into a car that becomes that connection's player. MakeObject builds a car
 * from its model number alone, through the same MakeCar, so both routes yield a car with a
 * NetworkCar on it. The spawner must be set before either route is used.
 */
#include "game/world/CustomNetworkManager.h"

#include "game/gameplay/GameManager.h"
#include "game/gameplay/SpawnCar.h"
#include "game/playerdata/DH.h"
#include "game/vehicle/NetworkCar.h"
#include "game/world/CNM_Wire.h"

namespace ruvo {

CNM_MSG CustomNetworkManager::DescribeOwnCar() {
    // Pattern 0 is a real choice, so having none needs a number outside the indices. It is sent
    // only when the index is 0 and its flag is off.
    constexpr int kNoPattern = -1;
    DH& data = *DH::ins();
    // A car that never had a pattern still has the first one selected.
    const bool plain = data.GetCarPatern()[0] == 0 && !data.GetCarPaternCon();
    return {.carId = GameManager::ins()->CurrentCar,
            .spawnId = GameManager::ins()->spawnId,
            .bodyColor = data.GetCarColor(),
            .ring = data.GetCarRings()[0],
            .ringColor = data.GetCarRings()[1],
            .brake = data.GetCarBrakes()[0],
            .brakeColor = data.GetCarBrakes()[1],
            .spoiler = data.GetCarSpoilers()[0],
            .spoilerColor = data.GetCarSpoilers()[1],
            .windows = data.GetWindowsColor(),
            .carLight = data.GetLightsColor(),
            .policeLight = data.GetCarAcc()[1] == 1 && data.GetCarAccCon()[1],
            .spoilerCon = data.GetCarSpoilersCon(),
            .plate = data.GetPlate(),
            .playerName = data.playerData.profile.nickName,
            .suspension = data.GetCarSuspension(),
            .interior = data.GetCarInterior()[0],
            .interiorColor = data.GetCarInterior()[1],
            .steeringWheel = data.GetCarSteeringWheel()[0],
            .steeringWheelColor = data.GetCarSteeringWheel()[1],
            .stars = data.GetCurrentStars(),
            .pattern = plain ? kNoPattern : data.GetCarPatern()[0],
            .patternColor = data.GetCarPatern()[1]};
}

void CustomNetworkManager::OnStartServer() {
    RegisterHandler(kCreateCar, [this](net::PeerId connection, net::Reader& reader) {
        const CNM_MSG msg = ReadMessage(reader);
        // ReadMessage hands back a message even when it has failed the reader, so the reader is
        // asked before the message is used.
        if (reader.Done()) OnCreateCar(connection, msg);
    });
}

void CustomNetworkManager::OnClientConnect() {
    net::Writer fields;
    WriteMessage(fields, DescribeOwnCar());
    SendMessage(kCreateCar, fields);
}

void CustomNetworkManager::OnCreateCar(net::PeerId connection, const CNM_MSG& msg) {
    // A connection gets one car, and a repeated request is dropped. The spawn index comes from the
    // other machine, so it must fall within the spawn points.
    if (HasPlayer(connection) || !InRange(spawner->points, msg.spawnId)) return;
    NetworkCar* car = MakeCar(msg.carId);
    if (!car) return;
    // The description is attached before AddPlayer, so the car already has it when it joins.
    car->SetNetworkmsg(msg);
    AddPlayer(connection, *car);
}

net::NetworkObject* CustomNetworkManager::MakeObject(std::int32_t model) { return MakeCar(model); }

NetworkCar* CustomNetworkManager::MakeCar(int model) const {
    Object* car = spawner->NET_Spawn(model);
    // When no car is spawned the null is passed on, and OnCreateCar then adds no player.
    return car ? &car->Add<NetworkCar>() : nullptr;
}

} // namespace ruvo
