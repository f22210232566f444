/*
 * Sends an object's commands to the host and tells whether this machine is serving; without a
 * manager, both do nothing.
 */
#include "engine/net/NetworkObject.h"

#include "engine/net/NetworkManager.h"

namespace ruvo::net {

void NetworkObject::SendCommand(std::string_view name, const Writer& arguments) {
    if (manager_) manager_->SendToHost(Writer()(Packet::Command, id_, name).Append(arguments));
}

bool NetworkObject::OnHost() const { return manager_ && manager_->ServerActive(); }

} // namespace ruvo::net
