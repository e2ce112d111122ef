/*
 * Boots the game with fixed device facts and holds back its first download of the save, so that a
 * test can make its own requests. The helpers wrap data in the server's reply format and read back
 * what the network recorded.
 */
#include "support/LinkTest.h"

#include "player/DataManager.h"
#include "server/TalvyGameConfig.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

LinkTest::LinkTest() {
    device.facts = {.model = "Desk",
                    .system = "Linux 6",
                    .language = "English",
                    .region = "US",
                    .network = engine::DeviceFacts::Network::Local,
                    .appName = "Kestrova",
                    .appVersion = "1.0",
                    .appId = "com.talvy.kestrova"};
}

void LinkTest::Boot() {
    // The hold serves one request, the game's own, so a later LoadSave gets its answer.
    network.HoldRequests("userGameData", 1);
    Restart();
    Settle();
    game::TalvyGameConfig::Instance().UILoadingCall = [this](bool show) { spinner = show; };
}

void LinkTest::LoadSave(const std::string& save) {
    // The save travels as a JSON string and not as an object: {"a":1} is sent as "{\"a\":1}".
    // LastUploadedSave therefore parses twice.
    if (!save.empty()) network.Reply("userGameData", Success(json(save).dump()), 1);
    game::DataManager::Instance().Init({});
    Settle();
}

std::string LinkTest::Message() {
    return Visible("CmnTipUI") ? TextOf("CmnTipUI/Msg") : "";
}

std::string LinkTest::Success(const std::string& data) {
    return R"({"code":0,"data":)" + data + R"(,"message":"ok"})";
}

json LinkTest::LastSent(std::string_view path) const {
    // Throws if nothing was sent to that path, since an empty text isn't JSON.
    return json::parse(network.LastBody(path));
}

json LinkTest::LastUploadedSave() const {
    return json::parse(LastSent("userDataReport").at("data").get<std::string>());
}

std::vector<std::string> LinkTest::Events() const {
    std::vector<std::string> types;
    for (const auto& request : network.Requests("event_report"))
        types.push_back(json::parse(request.body).at("event_type"));
    return types;
}
