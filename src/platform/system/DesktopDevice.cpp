#include "platform/system/DesktopDevice.h"

#include "engine/core/Log.h"
#include "platform/Owner.h"
#include "platform/system/MachineFacts.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gio/gio.h>

namespace platform {

engine::DeviceFacts DesktopDevice::Facts() const {
    return MachineFacts(id_);
}

void DesktopDevice::SetDisplayMode(const DisplayMode& mode) {
    mode.neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (mode.framesPerSecond > 0) framesPerSecond_ = mode.framesPerSecond;
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    // Some addresses come from the server, and the desktop would open files and programs just as readily.
    const bool allowed = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // Unlike a launcher run in a process of its own, this says when no program takes the address.
    GError* error = nullptr;
    if (allowed && g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return true;
    engine::Log::Warning(fmt::format("an address could not be opened: {}", error ? error->message : "not allowed"));
    if (error) g_error_free(error);
    return false;
}

std::string DesktopDevice::Clipboard() const {
    const Owner<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace platform
