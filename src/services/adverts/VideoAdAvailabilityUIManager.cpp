/*
 * Keeps two lists of icons in step with one flag. `SDKManager` reports each change to
 * `AvailabilityChanged`, which stores the flag and switches both lists, while the frame loop turns
 * the loading icons as long as the flag is false.
 */
#include "services/adverts/VideoAdAvailabilityUIManager.h"

#include "app/FrameScheduler.h"
#include "services/SDKManager.h"

#include <algorithm>

namespace game {

using engine::Node;

namespace {

constexpr int Zmin = -180;
constexpr int Zmax = 180;
constexpr int kDegreesPerFrame = 3;

void Register(std::vector<Node>& icons, const Node& icon, bool shown) {
    // A second registration of the same icon changes nothing.
    if (std::ranges::find(icons, icon) != icons.end()) return;
    icons.push_back(icon);
    // An icon that joins between two changes takes the current state at once.
    icon.SetActive(shown);
}

} // namespace

VideoAdAvailabilityUIManager::VideoAdAvailabilityUIManager() {
    SDKManager::RegisterRewardVideoAvailability({this, &VideoAdAvailabilityUIManager::AvailabilityChanged});
    FrameScheduler::Instance().registLoop({this, &VideoAdAvailabilityUIManager::Update});
}

void VideoAdAvailabilityUIManager::AddLoadingIcon(const Node& icon) {
    Register(loadingIcons_, icon, !isCanPlay_);
}

void VideoAdAvailabilityUIManager::AddAdIcon(const Node& icon) {
    Register(adIcons_, icon, isCanPlay_);
}

void VideoAdAvailabilityUIManager::RemoveListerners() {
    loadingIcons_.clear();
    adIcons_.clear();
}

void VideoAdAvailabilityUIManager::AvailabilityChanged(bool canPlay) {
    isCanPlay_ = canPlay;
    for (const Node& icon : loadingIcons_) icon.SetActive(!canPlay);
    for (const Node& icon : adIcons_) icon.SetActive(canPlay);
}

void VideoAdAvailabilityUIManager::Update() {
    if (isCanPlay_) return;
    nowValue_ -= kDegreesPerFrame;
    // After -180 comes -183, which wraps to 180: the same direction, so the turn has no jump.
    if (nowValue_ < Zmin) nowValue_ = Zmax;
    for (const Node& icon : loadingIcons_) icon.SetRotation(float(nowValue_));
}

} // namespace game
