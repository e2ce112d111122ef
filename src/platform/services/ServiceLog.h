#pragma once

#include "engine/outside/services/EventParameter.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace platform {

/// The file "services.log" in the data folder, which gets what the outside services would have been sent. A log that
/// has grown large is started afresh with the next run.
class ServiceLog {
public:
    explicit ServiceLog(const std::filesystem::path& dataDir);

    void Write(std::string_view service, std::string_view what, const engine::EventParameters& parameters = {});

private:
    std::ofstream file_;
};

} // namespace platform
