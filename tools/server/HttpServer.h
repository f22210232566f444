#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace ruvo::server {

/// True when every address that the name stands for is this machine's own loopback.
bool IsLoopback(const std::string& address);

struct Reply {
    static constexpr int kOk = 200, kBadRequest = 400, kNotFound = 404, kServerError = 500, kUnavailable = 503;

    int status = kOk;
    std::string body = "{}";
};

/// Serves HTTP on threads of its own for as long as it exists. It logs nothing: requests carry passwords.
class HttpServer {
public:
    /// A POST to "/`method`", or, with an empty `method`, the probe's GET of "/". `caller` is the port that it came
    /// from.
    using Handler = std::function<Reply(const std::string& method, const std::string& body, int caller)>;

    /// Port 0 takes a free one. Throws a `FatalError` when it cannot listen.
    HttpServer(const std::string& address, int port, Handler handler);
    ~HttpServer();

    const std::string& Url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string url_;
};

} // namespace ruvo::server
