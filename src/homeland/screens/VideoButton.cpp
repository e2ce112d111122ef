/*
 * Wires up the buttons that offer a rewarded video, and passes on the end of a video only when it
 * was earned.
 */
#include "homeland/screens/VideoButton.h"

#include "app/GameZone.h"
#include "engine/ui/Button.h"
#include "services/adverts/VideoAdAvailabilityUIManager.h"

namespace game {

void BindVideoButton(const engine::Node& button, engine::Delegate<> listener) {
    engine::OnClick(button, "", std::move(listener));
    VideoAdAvailabilityUIManager::Instance().AddAdIcon(button.Require("AdIcon"));
    VideoAdAvailabilityUIManager::Instance().AddLoadingIcon(button.Require("LoadingIcon"));
}

void WatchVideo(engine::Action watched) {
    GameZone::ShowRewardVideo([watched = std::move(watched)](bool earned) {
        // A video that isn't earned ends silently, so callers can't use this to learn of a
        // failure.
        if (earned) watched();
    });
}

} // namespace game
