#pragma once

#include "engine/core/Process.h"

#include <string>

namespace game {

/// Local notifications. They are built but not yet switched on: every call is inert until somebody sets the flag.
class NotificationManager : public engine::Singleton<NotificationManager> {
public:
    bool IsInitNotification = false;

    /// These two go out at once, whatever the time given.
    void SetNormalNotification(const std::string& title, const std::string& body, int timeSeconds) const;
    void SetNormalNotificationHasBG(const std::string& title, const std::string& body, int timeSeconds) const;
    /// The notification that keeps the app alive in the background.
    void SetGameLivingNotification() const;
};

} // namespace game
