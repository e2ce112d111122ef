#pragma once

#include "platform/CurlHttp.h"

namespace driver {

/// The real HTTP client on a virtual clock: time stands still until the last frame's requests are answered, one by
/// one in the order sent, so a run can be repeated.
class SteppedHttp : public engine::Http {
public:
    void Send(engine::HttpRequest request, Completion completion) override {
        waiting_.emplace_back(std::move(request), std::move(completion));
    }

    void Poll() override {
        for (auto& [request, completion] : std::exchange(waiting_, {})) {
            const engine::HttpResponse response = client_.Fetch(std::move(request));
            if (completion) completion(response);
        }
    }

    void CancelAll() override {
        for (auto& [request, completion] : std::exchange(waiting_, {})) client_.Send(std::move(request), {});
        client_.CancelAll();
    }

private:
    platform::CurlHttp client_;
    std::vector<std::pair<engine::HttpRequest, Completion>> waiting_;
};

} // namespace driver
