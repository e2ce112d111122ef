#pragma once

#include "engine/core/Service.h"

#include <filesystem>
#include <string>

namespace engine {

/// What the program was started with, complete: every address and folder is resolved before the engine starts.
struct Settings : Service<Settings> {
    std::string server;      ///< base address, with no slash at its end
    std::string eventServer; ///< base address of the event report
    std::filesystem::path dataDir;
    std::filesystem::path rawFilesDir; ///< the files packaged with the game: bundles and fonts
    int screenWidth = 1242;
    int screenHeight = 2208;
    bool sandbox = false;

    std::string supportAddress;
    std::string storePage; ///< base address of the app store
    std::string uploadAccount;
    std::string uploadToken;
    std::string advertKey;

    // The cipher's keys and initialisation vectors, of 16 characters each.
    std::string textKey = "Wq7hRmN2vKe9TbYc";
    std::string textIv = "qhtnvulkegjcwbyo";
    std::string fileKey = "Fk9RtB3xZm7QaW5e";
    std::string fileIv = "mgoqiwrhzvbcnead";
};

} // namespace engine
