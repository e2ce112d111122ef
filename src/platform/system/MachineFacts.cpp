/*
 * Gathers what the system says about the computer into one DeviceFacts. Each source has a
 * fallback, so a missing locale, network list or model name still leaves usable facts. The network
 * is looked up anew on each call.
 */
#include "platform/system/MachineFacts.h"

#include "platform/Owner.h"

#include <SDL_locale.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>

namespace platform {

using engine::DeviceFacts;

namespace {

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"ar", "Arabic"},     {"de", "German"},  {"en", "English"},    {"es", "Spanish"}, {"fr", "French"},
    {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},  {"nl", "Dutch"},
    {"pl", "Polish"},     {"ru", "Russian"}, {"pt", "Portuguese"}, {"sv", "Swedish"}, {"th", "Thai"},
    {"tr", "Turkish"},    {"zh", "Chinese"}, {"vi", "Vietnamese"}};

void ReadLocale(DeviceFacts& facts) {
    facts.language = "English";
    facts.region = "US";
    // Only the first, most preferred locale is read. Language and region are settled separately:
    // "pt" with "BR" gives Portuguese and BR, while "fi" with "FI" keeps English but takes FI.
    const Owner<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
    if (!locale || !locale->language) return;
    for (const auto& [code, name] : kLanguages)
        if (code == locale->language) facts.language = name;
    if (locale->country) facts.region = locale->country;
}

DeviceFacts::Network NetworkInUse() {
    ifaddrs* first = nullptr;
    getifaddrs(&first);
    const Owner<ifaddrs, freeifaddrs> list(first);
    auto network = DeviceFacts::Network::None;
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // Loopback and interfaces that aren't running say nothing about a connection. An interface
        // whose name starts with "ww" counts as mobile, but the search goes on, since any other
        // running one wins: lo, wwan0, wlan0 gives Local.
        if (!(each->ifa_flags & IFF_RUNNING) || each->ifa_flags & IFF_LOOPBACK) continue;
        if (!std::string_view(each->ifa_name).starts_with("ww")) return DeviceFacts::Network::Local;
        network = DeviceFacts::Network::Mobile;
    }
    return network;
}

} // namespace

DeviceFacts MachineFacts(std::string deviceId) {
    utsname system{};
    uname(&system);
    DeviceFacts facts{.id = std::move(deviceId),
                      .system = fmt::format("{} {}", system.sysname, system.release),
                      .network = NetworkInUse(),
                      .appName = "Kestrova",
                      .appVersion = KESTROVA_VERSION,
                      .appId = "games.kestrova.bingo"};
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), facts.model);
    // A file that can't be read leaves the model empty, and the name is then built from the
    // architecture, such as "Desktop x86_64".
    if (facts.model.empty()) facts.model = fmt::format("Desktop {}", system.machine);
    ReadLocale(facts);
    return facts;
}

} // namespace platform
