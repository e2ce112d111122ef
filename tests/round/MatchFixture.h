#pragma once

#include "app/GameZone.h"
#include "engine/ui/Text.h"
#include "player/UserInfo.h"
#include "server/records/Json.h"
#include "server/records/RequestRecords.h"
#include "support/PlayerTest.h"

#include <nlohmann/json.hpp>

/// Plays the first offer: five places, ten diamonds to enter, and prizes of 30, 15 and 10.
class MatchFixture : public PlayerTest {
protected:
    using Lines = std::vector<std::string>;
    using Units = std::vector<game::MSGUnit>;
    using Rows = std::vector<Lines>;
    using json = nlohmann::json;

    static constexpr auto kScore = "pkResultV3";
    static constexpr auto kReport = "reward/report";
    static constexpr auto kList = "pkList";

    MatchFixture() { save.appScore = false; } // or the rating would be asked for after a few rounds

    static int Diamonds() { return game::UserInfo::Instance().Diamond(); }
    static int Self() { return game::GameZone::Instance().TalvyUserId; }

    /// Opponents who leave a player with no points this place, the last of them `seconds` after the submission.
    void Finish(int place, int seconds = 0) {
        opponents = {{"Ann"}, {"Bob"}, {"Cy"}, {"Di", 0, seconds}};
        for (int ahead = 0; ahead < place - 1; ++ahead) opponents[ahead].score = 9000 - 1000 * ahead;
    }

    void EndNow() {
        Tap("Top/Pause");
        TapWhenReady("EndNow");
        TapWhenReady("GameEndResure/Quit");
        Until([&] { return CanTap("RoundOver/SubmitBtn"); });
    }

    /// From the game list to the Submit button, with no points.
    void PlayToRoundOver() {
        StartRound({1});
        EndNow();
    }

    void LeaveScoreboard(const std::string& button = "RoundCloseBtn") {
        TapWhenReady(button);
        TapWhenReady("ExpReward/OKBtn");
        Until([&] { return CanTap("GameItem/DiamondPlay"); });
        Wait(3);
        ClosePopups();
    }

    void OpenRecords() {
        TapWhenReady("Bottom/Result/Defult");
        Wait(0.5);
    }

    /// The texts of each visible node at this path.
    Rows RowsOf(std::string_view path) {
        Rows rows;
        for (const engine::Node& row : FindAll(path)) AddTexts(row, rows.emplace_back());
        return rows;
    }

    game::MSGRewardReportBody LastReport() {
        return game::FromJson<game::MSGRewardReportBody>(network.LastBody(kReport)).value();
    }

    /// Changes the data of the next reply.
    void Spoil(const char* path, std::function<void(json&)> change, int times = 1) {
        const auto rewrite = [change](std::string& body) {
            json reply = json::parse(body);
            change(reply["data"]);
            body = reply.dump();
        };
        network.RewriteReplies(path, rewrite, times);
    }

private:
    static void AddTexts(const engine::Node& node, Lines& texts) {
        if (!node.IsActive()) return;
        if (const auto text = node.Get<engine::Text>(); text && !text->GetText().empty())
            texts.push_back(text->GetText());
        for (const engine::Node& child : node.Children()) AddTexts(child, texts);
    }
};
