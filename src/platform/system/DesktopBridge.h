#pragma once

#include "engine/outside/NativeBridge.h"

#include <sys/types.h>

namespace platform {

/// The desktop as the game's host. Its one method, "StartPhoto", opens the system's file chooser in a process of its
/// own; the message "PhonePhoto" brings the path of the picture picked, and none comes when the player cancels.
class DesktopBridge : public engine::NativeBridge {
public:
    DesktopBridge() = default;
    DesktopBridge(const DesktopBridge&) = delete;
    ~DesktopBridge() override;

    bool Call(std::string_view method) override;
    void Poll() override;

private:
    bool OpenChooser();

    pid_t chooser_ = 0;
    int output_ = -1;
};

} // namespace platform
