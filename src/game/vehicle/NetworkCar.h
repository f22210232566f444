#pragma once

#include "engine/net/NetworkObject.h"
#include "game/vehicle/DriverInput.h"

namespace ruvo {

struct CNM_MSG;

/// A car's part in local-network play. Every machine simulates every car; the owner sends its controls to the host,
/// and the host sends everyone the controller's synchronised fields as they change.
class NetworkCar final : public net::NetworkObject {
public:
    static constexpr const char* kSyncInput = "NET_SyncInput";

    /// On the host, once: what every machine dresses the car from.
    void SetNetworkmsg(const CNM_MSG& msg);
    /// The owner's command to the host.
    void NET_SyncInput(const DriverInput& input);

    /// The full state is all fields in the order of their bits. A delta is a 64-bit mask and the fields that it names.
    bool SerializeState(net::Writer& writer, bool full) override;
    void DeserializeState(net::Reader& reader, bool full) override;
    void OnSpawn() override;
    void OnAdded() override;

private:
    void TakeInput(net::Reader& reader);

    Ref<Kovra_CarControllerV3> car_;
    std::vector<net::Bytes> sent_; ///< by bit: each field as the last delta left it
};

} // namespace ruvo
