#pragma once

#include "engine/outside/Http.h"

#include <chrono>
#include <memory>

namespace platform {

/// Web requests through libcurl's multi interface, which each `Poll` moves on without waiting. It checks
/// certificates, and speaks only http and https, also after a redirect.
class CurlHttp : public engine::Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    void Send(engine::HttpRequest request, Completion completion) override;
    void Poll() override;
    /// Leaves the requests a moment to arrive first, since the last of them may be saving the game.
    void CancelAll() override;
    double Wait(double seconds) override;

    /// Moves the requests on, and keeps their completions for the next `Poll`.
    void Advance();
    /// Blocks until the answer is there; for tools, never for a frame.
    engine::HttpResponse Fetch(engine::HttpRequest request);

private:
    class Transfer;

    void AwaitAll(std::chrono::milliseconds patience);

    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace platform
