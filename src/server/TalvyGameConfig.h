#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"

#include <cstdint>
#include <string>

namespace game {

/// The product's names, and the three hooks through which the server layer talks to the player without knowing any
/// screen. The screens set the hooks; until they have, nothing shows.
class TalvyGameConfig : public engine::Singleton<TalvyGameConfig> {
public:
    static constexpr auto APP_ID = "kestrova";
    static constexpr auto APP_NAME = "kestrova";

    /// Shows a message whose one button runs the action, if there is one.
    std::function<void(const std::string&, engine::Action)> UITipCmnCall;
    /// Shows the prompt to re-submit.
    std::function<void(engine::Action)> UITipReSubmitCall;
    /// Shows or closes the spinner.
    std::function<void(bool)> UILoadingCall;

    void RegisterUITipCmnCall(decltype(UITipCmnCall) call) { UITipCmnCall = std::move(call); }
    void RegisterUITipReSubmitCall(decltype(UITipReSubmitCall) call) { UITipReSubmitCall = std::move(call); }
    void RegisterUILoadingCall(decltype(UILoadingCall) call) { UILoadingCall = std::move(call); }

    void UITipCmnCallInvoke(const std::string& msg, engine::Action call) const;
    void UITipReSubmitInvoke(engine::Action call) const;
    void UILoadingCallInvoke(bool isShow) const;

    static std::int64_t NowTimeStamp_MillSeconds();
};

} // namespace game
