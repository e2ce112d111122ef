#pragma once

#include "engine/core/Service.h"

#include <string>

namespace engine {

struct DeviceFacts {
    enum class Network { None, Local, Mobile };

    std::string id;       ///< stays the same for a data folder
    std::string systemId; ///< the system's own id for this app; empty where there is none
    std::string model;
    std::string system;
    std::string language; ///< its English name, such as "English"
    std::string region;
    Network network = Network::None;
    std::string appName;
    std::string appVersion;
    std::string appId;
};

/// The machine that the game runs on, and the small favours that it asks of it.
class Device : public Service<Device> {
public:
    enum class Impact { Light, Medium };

    struct DisplayMode {
        bool portrait = true;
        bool neverSleep = false;
        int framesPerSecond = 60;
    };

    virtual ~Device() = default;

    virtual DeviceFacts Facts() const = 0;
    virtual void SetDisplayMode(const DisplayMode& mode) = 0;
    /// Hands an http, https or mailto address to the system; false when nothing there takes it.
    virtual bool OpenUrl(const std::string& url) = 0;

    virtual void StartHaptics() = 0;
    virtual void StopHaptics() = 0;
    virtual void Vibrate(Impact impact) = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

} // namespace engine
