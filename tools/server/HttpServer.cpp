#include "server/HttpServer.h"

#include <httplib.h>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"

namespace ruvo::server {
namespace {

/// A player's document is about 60 kB.
constexpr std::size_t kLargestBody = 1 << 20;
constexpr int kTooLarge = 413;

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

/// The library's default would let a second server share the port.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

HttpServer::HttpServer(const std::string& address, int port, Handler handler)
    : server_(std::make_unique<httplib::Server>()) {
    server_->set_socket_options(ReuseAddressOnly);
    server_->set_keep_alive_max_count(1); // an idle connection would hold up the shutdown
    server_->set_tcp_nodelay(true);
    server_->Get("/", [handler](const httplib::Request& request, httplib::Response& response) {
        Send(handler({}, {}, request.remote_port), response);
    });
    server_->Post(R"(/(\w{1,64}))", [handler](const httplib::Request& request, httplib::Response& response,
                                              const httplib::ContentReader& read) {
        if (request.is_multipart_form_data()) return Send({Reply::kBadRequest}, response);
        // Counted here, since the library's own limit misses chunked and compressed bodies.
        std::string body;
        const bool whole = read([&body](const char* data, std::size_t size) {
            if (body.size() <= kLargestBody) body.append(data, size);
            return true;
        });
        if (body.size() > kLargestBody) return Send({kTooLarge}, response);
        Send(whole ? handler(request.matches[1], body, request.remote_port) : Reply{Reply::kBadRequest}, response);
    });
    server_->set_payload_max_length(2 * kLargestBody);

    const int bound = port == 0 ? server_->bind_to_any_port(address) : server_->bind_to_port(address, port) ? port : -1;
    if (bound < 0) throw FatalError(Format("cannot listen on {}:{}", address, port));
    url_ = Format("http://{}:{}", address, bound);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield(); // a stop before that would be lost
}

HttpServer::~HttpServer() {
    server_->stop();
    thread_.join();
}

} // namespace ruvo::server
