/*
 * Carries out the verdict on a reply: a message for a plain rejection when the caller wants one,
 * and for the two ending codes a message whose button leaves the game, after which `outGame` mutes
 * later messages and keeps the spinner closed.
 */
#include "server/TalvyGameCode.h"

#include "app/GameZone.h"
#include "engine/Application.h"
#include "server/TalvyGameConfig.h"
#include "server/TalvyGameLogin.h"

namespace game::TalvyGameCode {

void ShowCmnTip(const std::string& tipMsg, engine::Action call) {
    if (GameZone::Instance().outGame) return;
    TalvyGameConfig::Instance().UITipCmnCallInvoke(tipMsg.empty() ? kServerError : tipMsg, std::move(call));
}

void SetGameEnd() {
    GameZone::Instance().outGame = true;
    // Whatever the spinner waits for may never be sent.
    TalvyGameConfig::Instance().UILoadingCallInvoke(false);
}

void ContactUs() {
    GameZone::Instance().ClickSupport();
    CloseGame();
}

void CloseGame() {
    TalvyGameLogin::Instance().PrefsDeleteToken();
    engine::Application::Get().Quit();
}

void Analysis(int code, const std::string& message, bool cmnTipShow) {
    if (IsUserBlock(code) || IsUserNotLogin(code)) {
        // The message must go first: once SetGameEnd() sets `outGame`, ShowCmnTip() returns
        // without showing anything.
        ShowCmnTip(message, IsUserBlock(code) ? ContactUs : CloseGame);
        SetGameEnd();
    } else if (cmnTipShow) {
        ShowCmnTip(message);
    }
}

bool Accepted(std::string_view reply, bool cmnTipShow) {
    return Analysis(FromJson<MSGEmptyDataBack>(reply), cmnTipShow);
}

} // namespace game::TalvyGameCode
