/*
 * Gives the store and daily tests shortcuts for altering the server's base data, moving the clock
 * and waiting for rewards. ChangeBaseData and OffersOff are called before the game starts, and the
 * change also holds for the starts that ComeBack makes later.
 */
#pragma once

#include "app/LocalTimeManager.h"
#include "player/DataManager.h"
#include "player/UserInfo.h"
#include "server/records/Json.h"
#include "server/records/RequestRecords.h"
#include "support/PlayerTest.h"

#include <nlohmann/json.hpp>

/// For the store and the daily features. The clock starts at noon on 7 March 2025.
class StoreFixture : public PlayerTest {
protected:
    using Lines = std::vector<std::string>;
    using Units = std::vector<game::MSGUnit>;
    using json = nlohmann::json;

    static constexpr auto kReport = "reward/report";
    static constexpr auto kUpload = "userDataReport";
    // Year, month and day run together without padding: 2025, 3 and 7.
    static constexpr auto kToday = "202537";
    static constexpr int kDay = 24 * 60 * 60;

    static game::DataManager& Saved() { return game::DataManager::Instance(); }
    static game::UserInfo& User() { return game::UserInfo::Instance(); }

    game::MSGRewardReportBody LastReport() {
        return game::FromJson<game::MSGRewardReportBody>(network.LastBody(kReport)).value();
    }

    void ChangeBaseData(std::function<void(json&)> change) {
        // The callback is captured by value because it is needed long after this call has
        // returned, whenever base data is requested.
        network.RewriteReplies("baseData", [change](std::string& body) {
            json reply = json::parse(body);
            change(reply["data"]);
            body = reply.dump();
        });
    }

    void OffersOff() {
        ChangeBaseData([](json& data) { data["conf"]["showInnerBuyButton"] = false; });
    }

    /// Quits, and starts again that many days later.
    void ComeBack(int days) {
        // The clock moves while the game is closed, so the days pass as an absence. The start
        // stops at the main scene, with the login pop-ups still to be walked through.
        Quit();
        ShiftClock(days * kDay);
        StartInMainScene();
    }

    void PassMidnight() {
        ShiftClock(game::LocalTimeManager::ToTarget(game::LocalTimeManager::TomorrowZero(1)));
        // Leaves the running game time to notice the new day.
        Wait(3.5);
    }

    /// Waits for the report under way, and for all that it sends flying.
    void Settle() {
        // A reward flies only after its report is answered. Without this pause the condition below
        // could hold before the fly had even begun.
        Wait(0.5);
        Until([&] { return !Visible("CashFly") && !Visible("DiamondFly"); });
    }

    void OpenStore() {
        TapWhenReady("Bottom/Store/Defult");
        Wait(0.5);
    }

    void Dismiss() { TapWhenReady("Tip/OKBtn"); }
};
