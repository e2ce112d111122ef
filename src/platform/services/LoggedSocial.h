#pragma once

#include "engine/outside/services/Social.h"
#include "platform/services/ServiceLog.h"

namespace platform {

/// Stands in for the social network: it writes what it is given to the log, and signs nobody in.
class LoggedSocial : public engine::Social {
public:
    explicit LoggedSocial(ServiceLog& log) : log_(log) {}

    void Start(engine::Action finished) override;
    bool Ready() const override { return ready_; }
    void ActivateApp() override { log_.Write(kName, "activate"); }
    void SetPaused(bool paused) override { log_.Write(kName, paused ? "pause" : "resume"); }
    void LogAppEvent(const std::string& name, std::optional<double> value,
                     const engine::EventParameters& parameters) override;
    void SignIn(const std::vector<std::string>& permissions,
                std::function<void(std::optional<std::string>)> answer) override;
    void SignOut() override { log_.Write(kName, "sign out"); }

private:
    static constexpr auto kName = "social";

    ServiceLog& log_;
    bool ready_ = false;
};

} // namespace platform
