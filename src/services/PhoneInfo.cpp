/*
 * Gives facts about the device and the app as strings, for the most part by passing on one field
 * of the engine's Facts(), which is asked anew at each call. GetPlatform, GetAccessType and
 * GetAndroidId put in fixed words of their own.
 */
#include "services/PhoneInfo.h"

#include "engine/outside/Device.h"

namespace game::PhoneInfo {

using engine::Device;

std::string GetDeviceId() {
    return Device::Get().Facts().id;
}

std::string GetLanguage() {
    return Device::Get().Facts().language;
}

std::string GetPhone() {
    return Device::Get().Facts().model;
}

std::string GetCountry() {
    return Device::Get().Facts().region;
}

std::string GetSystem() {
    return Device::Get().Facts().system;
}

std::string GetAppVersion() {
    return Device::Get().Facts().appVersion;
}

std::string GetAppPackageId() {
    return Device::Get().Facts().appId;
}

std::string GetPlatform() {
    return "android";
}

// Mobile gives "4g" whatever the network's generation, and a value other than None or Mobile
// counts as "wifi".
std::string GetAccessType() {
    using Network = engine::DeviceFacts::Network;
    const Network network = Device::Get().Facts().network;
    if (network == Network::None) return "none";
    return network == Network::Mobile ? "4g" : "wifi";
}

std::string GetAndroidId() {
    const std::string id = Device::Get().Facts().systemId;
    // An empty id is replaced, so the result is never an empty string.
    return id.empty() ? "none" : id;
}

} // namespace game::PhoneInfo
