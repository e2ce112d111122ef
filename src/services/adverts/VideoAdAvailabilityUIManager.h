#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// Shows, on the icons that screens register, whether a rewarded video is ready: an advert icon when one is, and a
/// turning loading icon when none is.
class VideoAdAvailabilityUIManager : public engine::Singleton<VideoAdAvailabilityUIManager>, public engine::Tracked {
public:
    VideoAdAvailabilityUIManager();

    void AddLoadingIcon(const engine::Node& icon);
    void AddAdIcon(const engine::Node& icon);
    /// Forgets every icon.
    void RemoveListerners();

private:
    void AvailabilityChanged(bool canPlay);
    void Update();

    std::vector<engine::Node> loadingIcons_;
    std::vector<engine::Node> adIcons_;
    bool isCanPlay_ = false;
    int nowValue_ = 0; // the loading icons' angle
};

} // namespace game
