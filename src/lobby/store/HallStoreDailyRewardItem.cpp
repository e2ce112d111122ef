/*
 * Switches the daily tile between a reward to collect and a countdown with a preview of the next
 * reward. The state is read afresh from `DailySignDataManager` at each `UpdateUI`, so the tile
 * keeps no copy that could grow stale.
 */
#include "lobby/store/HallStoreDailyRewardItem.h"

#include "app/text/UnitText.h"
#include "engine/ui/Button.h"
#include "lobby/daily/DailySignDataManager.h"

namespace game {

using namespace engine;

void HallStoreDailyRewardItem::Init(const Node& tile, int pointTipId) {
    thisTrans_ = tile;
    thisTipId_ = pointTipId;
    timeShow_ = tile.Require<Text>("TimeDown/Time");
    OnClick(tile, "", Click);
}

void HallStoreDailyRewardItem::UpdateUI() const {
    const DailySignDataManager& sign = DailySignDataManager::Instance();
    thisTrans_.Require("Collect").SetActive(sign.TodayCanSign());
    thisTrans_.Require("TimeDown").SetActive(!sign.TodayCanSign());
    // Reports false as well as true, so the red dot also hears when the reward has been taken.
    if (TipCall) TipCall(thisTipId_, sign.TodayCanSign());

    const Node preview = thisTrans_.Require("Next");
    const auto next = sign.GetNextReward();
    // There may be no next reward, and `next &&` comes first so that an empty one isn't
    // dereferenced. A reward of another unit has no picture here and counts as not shown.
    const bool shown = next && (IsCash(*next) || IsDiamond(*next) || next->unit == units::kExperience);
    preview.SetActive(shown && !sign.TodayCanSign());
    if (!shown) return;
    preview.Require("Cash").SetActive(IsCash(*next));
    preview.Require("Diamond").SetActive(IsDiamond(*next));
    preview.Require("Exp").SetActive(next->unit == units::kExperience);
    // The same amount goes into all three texts, as at most the matching picture is visible.
    for (const char* value : {"Cash", "Diamond/Value", "Exp/Value"})
        preview.Require<Text>(value)->SetText(DailySignDataManager::RewardText(*next));
}

void HallStoreDailyRewardItem::Click() {
    // The player opened this by hand, so no sequence waits and the callback stays empty.
    DailySignDataManager::Instance().ClickOpenUI(UIOpenType::ActiveClick, true, {});
}

} // namespace game
