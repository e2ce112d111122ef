#pragma once

#include "engine/core/Service.h"

#include <string>

namespace engine {

struct Notification {
    enum class Style { Plain, WithBackground, KeepAlive };

    Style style = Style::Plain;
    std::string title;
    std::string body;
    std::string imagePath;
    std::string logoPath;
};

/// Notifications that the game itself puts up on the device.
class Notifications : public Service<Notifications> {
public:
    virtual ~Notifications() = default;

    virtual void Send(const Notification& notification) = 0;
};

} // namespace engine
