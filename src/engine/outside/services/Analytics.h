#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/outside/services/EventParameter.h"

#include <optional>

namespace engine {

/// The outside service that takes analytics events and delivers push messages.
class Analytics : public Service<Analytics> {
public:
    enum class Status { Available, Disabled, Missing, OutOfDate };

    struct Message {
        struct Notification {
            std::string title;
            std::string body;
        };
        std::optional<Notification> notification;
    };

    /// The service's own names for the two parameters of a sum of money.
    static constexpr auto kCurrency = "currency";
    static constexpr auto kValue = "value";

    virtual ~Analytics() = default;

    /// Mends what it can, and answers in a later frame. Nothing else may be called until it is available.
    virtual void CheckDependencies(std::function<void(Status)> answer) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;
    virtual void RequestPushPermission() = 0;

    Event<const std::string&> tokenReceived;
    Event<const Message&> messageReceived;
};

} // namespace engine
