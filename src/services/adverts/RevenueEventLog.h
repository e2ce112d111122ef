#pragma once

#include <string>

namespace engine {
struct AdvertImpression;
}

/// Reports what adverts earn, in dollars, and keeps the player's totals in the saved game; they go up with its next
/// upload. The sums are 32-bit floats, as the save holds them.
namespace game::RevenueEventLog {

/// Sends it to the event report, and counts its revenue if it has any and the save is loaded.
void Impression(const engine::AdvertImpression& shown);

void AdRevenue(float revenueValue);
void LogSingleEvent(const std::string& productId, float revenueValue);
void TotalRevenue(const std::string& productId, float revenueValue);
/// Sends an event for each cent that the player's total passes up to 20, and for every ten cents after that.
void AddAdRevenue(float thisGet);

void AnalyticsRevenue(bool ad, const std::string& productId, float revenueValue);
/// Collects small sums, and reports them once they reach a cent.
void AddAnalyticsAdRevenue(float revenueValue);

} // namespace game::RevenueEventLog
