/*
 * Builds the game's local notifications and passes them to the engine's service through Send,
 * where Swallow logs an exception instead of letting it out. The public methods do nothing while
 * IsInitNotification is false.
 */
#include "services/NotificationManager.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "engine/core/Random.h"
#include "engine/outside/services/Notifications.h"
#include "services/Swallow.h"

#include <array>

namespace game {

using namespace engine;

namespace {

constexpr int kLivingDelayFrames = 10;
constexpr auto kLivingTitle = "Kestrova";
// The array takes its length from this list and the draw below uses that length, so a new text
// needs no other change.
constexpr std::array LIVIONG_BODYS = {"A fresh card is waiting for you.", "Your daily reward is ready.",
                                      "Can you beat your best score?"};

void Send(const Notification& notification) {
    Swallow([&] { Notifications::Get().Send(notification); });
}

} // namespace

void NotificationManager::SetNormalNotification(const std::string& title, const std::string& body, int) const {
    if (IsInitNotification) Send({Notification::Style::Plain, title, body});
}

void NotificationManager::SetNormalNotificationHasBG(const std::string& title, const std::string& body, int) const {
    if (IsInitNotification) Send({Notification::Style::WithBackground, title, body});
}

// The flag is read at the call and not again 10 frames later, so clearing it in between doesn't
// hold the notification back.
void NotificationManager::SetGameLivingNotification() const {
    if (!IsInitNotification) return;
    FrameScheduler::Instance().DelayFrame(kLivingDelayFrames, [] {
        // With three texts the index must be 0, 1 or 2. This relies on Range leaving out its upper
        // bound, since at(3) would throw, and outside Swallow.
        const char* body = LIVIONG_BODYS.at(Random::Get().Range(0, int(LIVIONG_BODYS.size())));
        const GameZone& zone = GameZone::Instance();
        Send({Notification::Style::KeepAlive, kLivingTitle, body, zone.DEFULT_PUSH_ICON_PATH,
              zone.DEFULT_PUSH_LOGO_PATH});
    });
}

} // namespace game
