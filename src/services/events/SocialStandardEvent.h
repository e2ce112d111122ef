#pragma once

#include <string>

/// The events that the social network has names of its own for. Each goes to analytics too, and none goes anywhere
/// while the network isn't ready.
namespace game::SocialStandardEvent {

bool Active();

void LogCompletedRegistrationEvent();
void LogSpentCreditsEvent(const std::string& contentId, const std::string& contentType, double totalValue);
void LogAchievedLevelEvent(const std::string& contentId, const std::string& contentType, float totalValue);
void LogUnlockedAchievementEvent(const std::string& description);
void LogCompletedTutorialEvent();

} // namespace game::SocialStandardEvent
