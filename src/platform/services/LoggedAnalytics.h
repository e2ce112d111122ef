#pragma once

#include "engine/outside/services/Analytics.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/Stage.h"

namespace platform {

/// Stands in for the analytics and push service: it writes what it is given to the log. No push message ever comes.
class LoggedAnalytics : public engine::Analytics {
public:
    explicit LoggedAnalytics(ServiceLog& log) : log_(log) {}

    void CheckDependencies(std::function<void(Status)> answer) override {
        Write("start");
        stage::Later([answer] { answer(Status::Available); });
    }
    void SetCollectionEnabled(bool enabled) override { Write(enabled ? "collection on" : "collection off"); }
    void LogEvent(const std::string& name, const engine::EventParameters& parameters) override {
        Write("event " + name, parameters);
    }
    void Subscribe(const std::string& topic) override { Write("subscribe " + topic); }
    void Unsubscribe(const std::string& topic) override { Write("unsubscribe " + topic); }
    void RequestPushPermission() override { Write("push permission"); }

private:
    void Write(std::string_view what, const engine::EventParameters& parameters = {}) {
        log_.Write("analytics", what, parameters);
    }

    ServiceLog& log_;
};

} // namespace platform
