/*
 * Shows a task's title and how far the player has come, with SetConfig supplying the target that
 * SetData measures against.
 */
#include "lobby/daily/HallChallengeTaskItem.h"

#include "app/text/NumberExpand.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

using namespace engine;

void HallChallengeTaskItem::SetConfig(const ChallengeManager::ChallengeConfig& config) {
    config_ = config;
    row_.Require<Text>("Title")->SetText(config.msg);
}

void HallChallengeTaskItem::SetData(int count) const {
    // Decided on whole counts, so rounding in the share below can't hold back the tick.
    const bool done = count >= config_.count;
    row_.Require("on").SetActive(done);
    row_.Require("off").SetActive(!done);
    // With a countMultiple of 0.2, a count of 2 fills 0.4 of the bar, and a count of 6 is held at
    // 1.
    const float share = Clamp01(config_.countMultiple * static_cast<float>(count));
    row_.Require<Image>("off/Progress")->SetFillAmount(share);
    row_.Require<Text>("off/Value")->SetText(NumberExpand::ToPercent(share));
}

} // namespace game
