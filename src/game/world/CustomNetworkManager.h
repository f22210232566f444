#pragma once

#include "engine/net/NetworkManager.h"

namespace ruvo {

class NetworkCar;
class SpawnCar;
struct CNM_MSG;

/// Local-network play: each player describes their car on connecting, and the host makes it for everyone.
class CustomNetworkManager final : public net::NetworkManager {
public:
    /// The type of the message that carries a `CNM_MSG`.
    static constexpr std::uint8_t kCreateCar = 1;

    Ref<SpawnCar> spawner;

    /// The player's current car.
    static CNM_MSG DescribeOwnCar();

private:
    void OnStartServer() override;
    void OnClientConnect() override;
    net::NetworkObject* MakeObject(std::int32_t model) override;
    void OnCreateCar(net::PeerId connection, const CNM_MSG& msg);
    NetworkCar* MakeCar(int model) const;
};

} // namespace ruvo
