#pragma once

#include <cstdint>

namespace ruvo::net {

/// The first byte of every packet, and what follows it. An object's id is that of its owner's connection.
enum class Packet : std::uint8_t {
    Message, ///< to the host: the message's type (one byte) and its fields
    Command, ///< to the host: object id, the command's name, its arguments
    Spawn,   ///< to a client: object id, whether it is that client's own, kind, motion, full state
    Despawn, ///< to a client: object id
    State,   ///< to a client: object id, delta state
    Motion,  ///< from an owner to the host, and from there to the others: object id, motion
};

} // namespace ruvo::net
