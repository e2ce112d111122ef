/*
 * Turns each earned sum into events and adds it to running totals that `DataManager` keeps in the
 * save. An impression goes to the event report first; its revenue then passes through `AdRevenue`
 * to a single event, the overall total and the player's advert total, which sends the milestones.
 */
#include "services/adverts/RevenueEventLog.h"

#include "app/util/Saturate.h"
#include "engine/outside/services/Adverts.h"
#include "player/DataManager.h"
#include "server/records/Json.h"
#include "services/SDKManager.h"
#include "services/events/AnalyticsSdk.h"
#include "services/events/SocialSdk.h"
#include "services/events/TalvyEventCall.h"

namespace game::RevenueEventLog {

namespace {

constexpr float SMALL_END = 0.2f;
constexpr int SMALL_Cents = 1;
constexpr int BIG_Cents = 10;
constexpr float kAnalyticsThreshold = 0.01f;

/// The service's impression as a record.
struct ImpressionData : engine::AdvertImpression {
    KESTROVA_RECORD(auctionId, adUnit, country, ab, segmentName, placement, adNetwork, instanceName, instanceId,
                    revenue, precision, lifetimeRevenue, encryptedCPM, conversionValue)
};

void LogRevenue(const std::string& eventType, const std::string& productId, float revenueValue) {
    AnalyticsSdk::Instance().LogExtraEvent(eventType, revenueValue);
    SocialSdk::LogRevenueEvent(eventType, productId, revenueValue);
}

/// Moves the total to `total`, with an event for each milestone on the way.
void Advance(float total) {
    const float before = DataManager::Instance().PlayerAdRevenue();
    DataManager::Instance().SetPlayerAdRevenue(total);

    // The old total alone picks the step, so one move must not cross `SMALL_END`.
    const int step = before < SMALL_END ? SMALL_Cents : BIG_Cents;
    const int last = Saturate(total * 100) / step;
    // `k` counts the milestones already passed. From 0.034 to 0.061 it runs over 3, 4 and 5 and
    // sends 4, 5 and 6; from 0.252 to 0.413, in tens, it sends 30 and 40.
    for (int k = Saturate(before * 100) / step; k < last; ++k)
        SDKManager::LogEvent(TalvyEventType::AD_REVENUE + std::to_string((k + 1) * step));
}

} // namespace

void Impression(const engine::AdvertImpression& shown) {
    TalvyEventCall::Instance().LogAdsEvent(ToJson(ImpressionData{shown}));
    if (shown.revenue && DataManager::Instance().IsLoaded()) AdRevenue(static_cast<float>(*shown.revenue));
}

void AdRevenue(float revenueValue) {
    LogSingleEvent("", revenueValue);
    AnalyticsRevenue(true, "", revenueValue);
}

void LogSingleEvent(const std::string& productId, float revenueValue) {
    LogRevenue(TalvyEventType::Single_Revenue_Event, productId, revenueValue);
}

void TotalRevenue(const std::string& productId, float revenueValue) {
    DataManager& save = DataManager::Instance();
    save.SetTotalRevenue(save.TotalRevenue() + revenueValue);
    // The event carries this sum, not the new total.
    LogRevenue(TalvyEventType::Total_Revenue_Event, productId, revenueValue);
}

void AddAdRevenue(float thisGet) {
    const float total = DataManager::Instance().PlayerAdRevenue();
    // From 0.183 with 0.15 more, the first move sends 19 and 20; the second starts at 0.2, so it
    // counts in tens, and on the way to 0.333 sends only 30. Unsplit, it would send every cent up
    // to 33.
    if (total < SMALL_END && total + thisGet > SMALL_END) {
        // Set rather than summed: in floats, total + (0.2 - total) may land on either side of 0.2.
        Advance(SMALL_END);
        Advance(SMALL_END + (thisGet - (SMALL_END - total)));
    } else {
        Advance(total + thisGet);
    }
}

void AnalyticsRevenue(bool ad, const std::string& productId, float revenueValue) {
    TotalRevenue(productId, revenueValue);
    if (ad) AddAdRevenue(revenueValue);
}

void AddAnalyticsAdRevenue(float revenueValue) {
    const float sum = DataManager::Instance().AnalyticsAdRevenue() + revenueValue;
    // 0.004 kept and 0.007 new make 0.011, which is reported whole, and the kept sum starts again
    // from 0.
    const bool due = sum >= kAnalyticsThreshold;
    if (due) AnalyticsSdk::Instance().LogTotalAdsRevenue(sum);
    DataManager::Instance().SetAnalyticsAdRevenue(due ? 0 : sum);
}

} // namespace game::RevenueEventLog
