#include "server/HttpServer.h"

#include <httplib.h>
#include <netdb.h>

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

/// Every connection has a worker of its own, so that slow ones hold up only themselves; each gives up on a client
/// that sends nothing for a second.
constexpr std::size_t kWorkers = 256;
constexpr int kReadSeconds = 1;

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
    server_->set_keep_alive_timeout(kReadSeconds);
    server_->set_read_timeout(kReadSeconds);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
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
    const bool bracketed = address.find(':') != std::string::npos; // an IPv6 address
    url_ = bracketed ? Format("http://[{}]:{}", address, bound) : Format("http://{}:{}", address, bound);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield(); // a stop before that would be lost
}

bool IsLoopback(const std::string& address) {
    addrinfo* found = nullptr;
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    if (getaddrinfo(address.c_str(), "0", &hints, &found) != 0) return false;
    bool loopback = found != nullptr;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET) {
            const auto& ip = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr;
            loopback &= (ntohl(ip.s_addr) >> 24) == 127;
        } else {
            loopback &= entry->ai_family == AF_INET6 &&
                        IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr);
        }
    }
    freeaddrinfo(found);
    return loopback;
}

HttpServer::~HttpServer() {
    server_->stop();
    thread_.join();
}

} // namespace ruvo::server
