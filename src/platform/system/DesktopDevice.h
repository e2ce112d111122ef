#pragma once

#include "engine/outside/Device.h"

namespace platform {

/// The desktop as a device. It needs the window to be open, and has nothing to vibrate.
class DesktopDevice : public engine::Device {
public:
    explicit DesktopDevice(std::string id) : id_(std::move(id)) {}

    engine::DeviceFacts Facts() const override;
    void SetDisplayMode(const DisplayMode& mode) override;
    bool OpenUrl(const std::string& url) override;

    void StartHaptics() override {}
    void StopHaptics() override {}
    void Vibrate(Impact) override {}

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;

    int FramesPerSecond() const { return framesPerSecond_; }

private:
    std::string id_;
    int framesPerSecond_ = DisplayMode().framesPerSecond;
};

} // namespace platform
