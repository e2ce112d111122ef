#include "localserver/Listener.h"

#include "localserver/LocalServer.h"

#include <httplib.h>

#include <stdexcept>

namespace localserver {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr std::size_t kThreads = 4;
// Above the server's own limits, so that a request that is merely too large gets a message.
constexpr std::size_t kMaxPayloadBytes = 16 << 20;
// The longest that a silent connection can hold up the stop.
constexpr int kPatienceSeconds = 2;

Request Translate(const httplib::Request& in, const std::string& origin) {
    Request request{.method = in.method, .path = in.path, .body = in.body, .origin = origin};
    for (const auto& [name, part] : in.files) request.form[name] = part.content;
    return request;
}

} // namespace

Listener::Listener(LocalServer& server)
    : Listener([&server](const Request& request) { return server.Handle(request); }) {}

Listener::Listener(Handler handler) : http_(std::make_unique<httplib::Server>()) {
    const auto serve = [this, handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
        const Response response = handler(Translate(in, address_));
        out.status = response.status;
        out.set_content(response.body, response.contentType);
    };
    // Bounded, because std::regex recurses for each character; a longer path is simply not found.
    constexpr char kAnyPath[] = ".{1,200}";
    http_->Get(kAnyPath, serve).Post(kAnyPath, serve);
    http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http_->set_tcp_nodelay(true).set_payload_max_length(kMaxPayloadBytes);
    // A connection that is kept open would tie up a thread, and the stop would wait for it.
    http_->set_keep_alive_max_count(1).set_keep_alive_timeout(kPatienceSeconds).set_read_timeout(kPatienceSeconds);
    Bind();

    thread_ = std::jthread([this] { http_->listen_after_bind(); });
    // A stop that comes before the loop has begun is lost.
    while (!http_->is_running()) std::this_thread::yield();
}

Listener::~Listener() {
    http_->stop();
}

void Listener::Bind() {
    socket_t socket = INVALID_SOCKET;
    http_->set_socket_options([&socket](socket_t made) { socket = made; });
    const int port = http_->bind_to_any_port(kLoopback);
    http_->set_socket_options(nullptr);
    // The library's backlog is 5, and each connection beyond it in a burst would wait a whole second.
    if (port < 0 || ::listen(socket, SOMAXCONN) != 0) throw std::runtime_error("The local server found no free port");
    address_ = std::string("http://") + kLoopback + ":" + std::to_string(port);
}

} // namespace localserver
