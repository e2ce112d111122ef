#pragma once

#include "engine/core/Service.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    /// One field of a multipart form; a file when it has a file name.
    struct Part {
        std::string name;
        std::string data;
        std::string fileName;
        std::string contentType;
    };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::vector<Part> form; ///< sent in place of the body when not empty
    int timeoutSeconds = 10;
    std::size_t replyLimit = 8 << 20; ///< a longer reply is a failure
};

struct HttpResponse {
    bool ok = false; ///< an answer came whole, with a status below 400
    int status = 0;
    std::string body;
    std::string error; ///< why not, in words fit to show
};

/// Web requests over http and https. No call blocks.
class Http : public Service<Http> {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// The completion runs once, from a later `Poll`, also for a request that could not be started.
    virtual void Send(HttpRequest request, Completion completion) = 0;
    /// Called by the engine once a frame. A request sent from a completion completes in a later poll.
    virtual void Poll() = 0;
    /// Forgets every request under way without calling back; the engine does so when it shuts down.
    virtual void CancelAll() = 0;
    /// Only as the program ends, when nothing else runs: moves the requests under way on for about `seconds`, keeping
    /// their completions for the next poll, and says how long that took. A client that answers at the next poll has
    /// no need to wait.
    virtual double Wait(double seconds) { return seconds; }
};

} // namespace engine
