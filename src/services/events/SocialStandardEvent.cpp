/*
 * Sends the network's standard events to two places through one helper. A single readiness test in
 * `Log` decides for both; past it, analytics gets one text, and the network gets the parameters
 * and the value if there is one.
 */
#include "services/events/SocialStandardEvent.h"

#include "engine/outside/services/Social.h"
#include "services/events/AnalyticsSdk.h"

namespace game::SocialStandardEvent {

namespace {

void Log(const std::string& name, const std::string& analyticsValue, const engine::EventParameters& parameters,
         std::optional<double> value = {}) {
    if (!Active()) return;
    // This half may still wait in the queue of `AnalyticsSdk`, which becomes ready on its own.
    AnalyticsSdk::Instance().LogEvent(name, analyticsValue);
    engine::Social::Get().LogAppEvent(name, value, parameters);
}

// For content "12" of type "level" worth 3, analytics sees only "12"; the type and the 3 go to the
// network alone.
void LogContent(const std::string& name, const std::string& contentId, const std::string& contentType, double value) {
    Log(name, contentId, {{"fb_content_id", contentId}, {"fb_content_type", contentType}}, value);
}

} // namespace

bool Active() {
    return engine::Social::Get().Ready();
}

void LogCompletedRegistrationEvent() {
    Log("fb_mobile_complete_registration", "Complete", {});
}

void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType, double totalValue) {
    LogContent("fb_mobile_spent_credits", contentId, contentType, totalValue);
}

void LogAchievedLevelEvent(const std::string& contentId, const std::string& contentType, float totalValue) {
    LogContent("fb_mobile_level_achieved", contentId, contentType, totalValue);
}

void LogUnlockedAchievementEvent(const std::string& description) {
    Log("fb_mobile_achievement_unlocked", description, {{"fb_description", description}});
}

void LogCompletedTutorialEvent() {
    Log("fb_mobile_tutorial_completion", "success", {{"fb_content_id", "user"}, {"fb_success", 1.0}});
}

} // namespace game::SocialStandardEvent
