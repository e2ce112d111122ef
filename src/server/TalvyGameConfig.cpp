#include "server/TalvyGameConfig.h"

#include "app/GameZone.h"
#include "app/LocalTimeManager.h"

namespace game {

void TalvyGameConfig::UITipCmnCallInvoke(const std::string& msg, engine::Action call) const {
    if (UITipCmnCall) UITipCmnCall(msg, std::move(call));
}

void TalvyGameConfig::UITipReSubmitInvoke(engine::Action call) const {
    if (UITipReSubmitCall) UITipReSubmitCall(std::move(call));
}

void TalvyGameConfig::UILoadingCallInvoke(bool isShow) const {
    // After the end of the session no reply would close the spinner again.
    if (UILoadingCall) UILoadingCall(isShow && !GameZone::Instance().outGame);
}

std::int64_t TalvyGameConfig::NowTimeStamp_MillSeconds() {
    return LocalTimeManager::NowTimeStamp_MillSeconds();
}

} // namespace game
