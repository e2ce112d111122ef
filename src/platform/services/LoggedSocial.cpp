/*
 * Logs each call to the social service and gives the answers through stage::Later, so callers
 * never get one before their call has returned.
 */
#include "platform/services/LoggedSocial.h"

#include "platform/services/Stage.h"

#include <fmt/format.h>

namespace platform {

void LoggedSocial::Start(engine::Action finished) {
    log_.Write(kName, "start");
    stage::Later([this, finished] {
        // Set before the callback, which may already ask Ready().
        ready_ = true;
        finished();
    });
}

void LoggedSocial::LogAppEvent(const std::string& name, std::optional<double> value,
                               const engine::EventParameters& parameters) {
    // A value of 4.99 is written as "event name worth 4.99".
    log_.Write(kName, value ? fmt::format("event {} worth {:g}", name, *value) : "event " + name, parameters);
}

void LoggedSocial::SignIn(const std::vector<std::string>& permissions,
                          std::function<void(std::optional<std::string>)> answer) {
    log_.Write(kName, fmt::format("sign in for {}", fmt::join(permissions, ", ")));
    stage::Later([answer] { answer(std::nullopt); });
}

} // namespace platform
