#pragma once

#include <string>

/// Facts about the device and the app, in the protocol's words.
namespace game::PhoneInfo {

std::string GetDeviceId();
std::string GetLanguage();
/// The device's model.
std::string GetPhone();
std::string GetCountry();
/// The one platform that the servers know.
std::string GetPlatform();
std::string GetSystem();
/// "4g", "wifi" or "none".
std::string GetAccessType();
std::string GetAppVersion();
std::string GetAppPackageId();
/// "none" where the system has no such id.
std::string GetAndroidId();

} // namespace game::PhoneInfo
