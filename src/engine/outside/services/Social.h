#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Service.h"
#include "engine/outside/services/EventParameter.h"

#include <optional>

namespace engine {

/// The social network, which measures campaigns by the app's events and can sign a player in.
class Social : public Service<Social> {
public:
    virtual ~Social() = default;

    /// `finished` runs in a later frame, whether or not the start succeeded.
    virtual void Start(Action finished) = 0;
    virtual bool Ready() const = 0;
    virtual void ActivateApp() = 0;
    /// True when the app goes to the background.
    virtual void SetPaused(bool paused) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> value,
                             const EventParameters& parameters) = 0;

    /// Answers with an access token, or with none when the player isn't signed in.
    virtual void SignIn(const std::vector<std::string>& permissions,
                        std::function<void(std::optional<std::string>)> answer) = 0;
    virtual void SignOut() = 0;
};

} // namespace engine
