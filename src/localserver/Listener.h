#pragma once

// Serves a LocalServer over HTTP on 127.0.0.1, on a free port and on threads of its own, for as long as it lives. The
// program owns it; what answers the requests must outlive it.

#include "localserver/Exchange.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace localserver {

class LocalServer;

class Listener {
public:
    using Handler = std::function<Response(const Request&)>;

    /// Accepts requests once it returns. Throws when there is no port to be had.
    explicit Listener(LocalServer& server);
    /// For putting something in front of the server, such as a fault. Several threads may call `handler` at once.
    explicit Listener(Handler handler);
    ~Listener();

    /// "http://127.0.0.1:PORT"
    const std::string& Address() const { return address_; }

private:
    void Bind();

    std::string address_;
    std::unique_ptr<httplib::Server> http_;
    std::jthread thread_;
};

} // namespace localserver
