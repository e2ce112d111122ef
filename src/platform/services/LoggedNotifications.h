#pragma once

#include "engine/outside/services/Notifications.h"
#include "platform/services/ServiceLog.h"

namespace platform {

/// Stands in for the device's notifications by writing each to the log.
class LoggedNotifications : public engine::Notifications {
public:
    explicit LoggedNotifications(ServiceLog& log) : log_(log) {}

    void Send(const engine::Notification& notification) override {
        log_.Write("notifications", "send", {{"title", notification.title}, {"body", notification.body}});
    }

private:
    ServiceLog& log_;
};

} // namespace platform
