/*
 * Keeps a save in two forms: the JSON object that is uploaded, and a typed mirror for reading.
 * Parse fills the mirror from the JSON, and Store writes a changed field back to it. Keys that the
 * mirror doesn't know stay in the JSON and go up again with the rest.
 */
#include "player/SavedGame.h"

#include "app/LocalTimeManager.h"
#include "app/text/StringUtils.h"
#include "server/records/Json.h"

#include <nlohmann/json.hpp>

namespace game {

using Json = nlohmann::ordered_json;

struct SavedGame::Object {
    Json json = Json::object();

    // By way of the record writer, so that a float keeps its short form and bytes that aren't UTF-8 do no harm.
    template<class T>
    void Write(std::string_view key, const T& value) {
        // Parsing without exceptions: text that isn't JSON gives a discarded value instead of a
        // throw.
        json[std::string(key)] = Json::parse(ToJson(value), nullptr, false);
    }

    /// Goes through the value's text, so that "5" reads as 5 and 5 as "5".
    template<class T>
    bool Read(std::string_view key, T& value) const {
        const auto member = json.find(std::string(key));
        // A null counts as absent, so the caller's default stays.
        if (member == json.end() || member->is_null()) return false;
        // dump() would leave the quotes around a string, so strings are taken as they are.
        const std::string text = member->is_string() ? member->get<std::string>() : member->dump();
        if constexpr (std::is_same_v<T, std::string>) {
            value = text;
            return true;
        } else {
            // Lower case lets "True" read as a bool. A text that doesn't parse leaves `value`
            // untouched and counts as absent.
            const auto parsed = FromJson<T>(StringUtils::ToLower(text));
            if (parsed) value = *parsed;
            return parsed.has_value();
        }
    }
};

namespace {

bool IsLastVisit(std::string_view key) {
    return key == "todayYear" || key == "todayMonth" || key == "todayDay";
}

// First leaves these keys out of the JSON; they enter it once they are set.
bool ComesWithPlay(std::string_view key) {
    return IsLastVisit(key) || key == "skinHowPlays" || key == "userBirthday";
}

// FillMirror gives these a value in the mirror but doesn't add them to the JSON.
bool MayStayAbsent(std::string_view key) {
    return IsLastVisit(key) || key == "skinHowPlays" || key.starts_with("Record");
}

} // namespace

// Object is complete only in this file, so the members that create or destroy it are defined here.
SavedGame::SavedGame() : gameJsonData_(std::make_unique<Object>()) {}
SavedGame::SavedGame(SavedGame&&) noexcept = default;
SavedGame& SavedGame::operator=(SavedGame&&) noexcept = default;
SavedGame::~SavedGame() = default;

MSGCmnGameData SavedGame::NewPlayerData() {
    const auto days = LocalTimeManager::GetNextSevenDay();
    // The index is one less than the day's number: days[1] is the second day, days[6] the seventh.
    MSGCmnGameData data{.playerCreateTime = std::to_string(LocalTimeManager::NowTimeStamp_MillSeconds()),
                        .playerCreateTime_Two = days[1],
                        .playerCreateTime_Three = days[2],
                        .playerCreateTime_Seven = days[6]};
    LocalTimeManager::TodayInt(data.todayYear, data.todayMonth, data.todayDay);
    return data;
}

SavedGame SavedGame::First(const MSGCmnGameData& data) {
    SavedGame save;
    save.gameData_ = data;
    ForEachField(data, [&](std::string_view key, const auto& field) {
        if (!ComesWithPlay(key)) save.gameJsonData_->Write(key, field);
    });
    return save;
}

std::optional<SavedGame> SavedGame::Parse(std::string_view text) {
    // Also turns away what is nested too deeply to be written out again.
    if (const auto value = JsonValue::Parse(text); !value || !value->IsObject()) return std::nullopt;
    SavedGame save;
    save.gameJsonData_->json = Json::parse(text, nullptr, false);
    save.FillMirror();
    return save;
}

void SavedGame::FillMirror() {
    // Defaults come first, so a key that Read can't fill already has its value.
    gameData_ = NewPlayerData();
    bool wholeDate = true;
    ForEachField(gameData_, [&](std::string_view key, auto& field) {
        if (gameJsonData_->Read(key, field)) return;
        if (IsLastVisit(key)) wholeDate = false;
        // Written back so that the next upload contains the key. This also replaces a value that
        // couldn't be read.
        if (!MayStayAbsent(key)) gameJsonData_->Write(key, field);
    });
    // The three parts are used together or not at all: if only the month is missing, year and day
    // are also replaced by today's, so no mixed date arises.
    if (!wholeDate) LocalTimeManager::TodayInt(gameData_.todayYear, gameData_.todayMonth, gameData_.todayDay);
}

std::string SavedGame::Text() const {
    return gameJsonData_->json.dump();
}

void SavedGame::Store(const void* field) {
    ForEachField(gameData_, [&](std::string_view key, const auto& candidate) {
        // The field is recognised by its address, so `field` must point into gameData_; for any
        // other pointer nothing is written.
        if (&candidate == field) gameJsonData_->Write(key, candidate);
    });
}

} // namespace game
