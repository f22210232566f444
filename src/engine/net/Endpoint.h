#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Format.h"

namespace ruvo::net {

/// IPv4 addresses, in the machine's byte order.
inline constexpr std::uint32_t kEveryAddress = 0, kLoopback = 0x7F000001;

/// Where a UDP socket is. To listen on port 0 is to take any free one.
struct Endpoint {
    std::uint32_t address = kEveryAddress;
    std::uint16_t port = 0;

    std::string AddressText() const {
        return Format("{}.{}.{}.{}", address >> 24, address >> 16 & 0xFF, address >> 8 & 0xFF, address & 0xFF);
    }
};

} // namespace ruvo::net
