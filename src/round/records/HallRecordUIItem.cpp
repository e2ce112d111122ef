/*
 * Draws one match row from a RecordRow, for both the records page and the results page. SetData
 * sets every part anew, switching child nodes on or off, so a row can be filled again without
 * traces of earlier data. The row keeps only the click action, which ClickSelf runs.
 */
#include "round/records/HallRecordUIItem.h"

#include "app/GameZone.h"
#include "app/LocalTimeManager.h"
#include "app/text/UnitText.h"
#include "app/util/Saturate.h"
#include "app/widgets/PointTipItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

namespace {
// Each limit is also the divisor of the next step: 150 seconds gives 150 / 60, "2 minute ago", and
// 7200 gives 7200 / 3600, "2 hours ago". Fractions are cut off. From 86400 seconds on, the date is
// shown. A time slightly in the future counts as "just now".
std::string Age(const RecordRow& data) {
    constexpr int TimeJustNow = 60;
    constexpr int TimeMinuteAga = 3600;
    constexpr int TimeHoursAga = 86400;
    if (data.state != RecordRow::State::Completed) return "ongoing";
    const int seconds = LocalTimeManager::PassedSecond(data.time);
    if (seconds < TimeJustNow) return "just now";
    if (seconds < TimeMinuteAga) return std::to_string(seconds / TimeJustNow) + " minute ago";
    if (seconds < TimeHoursAga) return std::to_string(seconds / TimeMinuteAga) + " hours ago";
    return data.date;
}
} // namespace

HallRecordUIItem::HallRecordUIItem(const Node& row)
    : content_(row.Require("Content")), thisPointId_(PointTipItem::GetID()) {
    OnClick(content_, "Btn", this, &HallRecordUIItem::ClickSelf);
}

void HallRecordUIItem::SetData(const RecordRow& data) {
    using enum RecordRow::State;
    click_ = data.click;
    SetRank(data.rank);
    content_.Require<Text>("Title")->SetText(BingoSkinManager::Instance().GetSkinTitle(data.skinId, true));
    content_.Require<Text>("Score")->SetText(data.score);
    content_.Require<Text>("Time")->SetText(Age(data));
    SetEntryFee(data.entryFee);
    // While others still play, no prize is shown even if the data holds one.
    SetReward(data.state == InProgress ? MSGUnit{} : data.prize.value_or(MSGUnit{}));

    content_.Require("RedTip").SetActive(data.unseen);
    content_.Require("InProgress").SetActive(data.state == InProgress);
    // A completed match without a prize shows this in place of a reward.
    content_.Require("Wish").SetActive(data.state == Completed && !data.prize);
    content_.Require("CollectIcon").SetActive(data.state == Claimable);
    content_.Require("CollectText").SetActive(data.state == Claimable);
}

// Ranks come as text. The first three have their own medals; "4" shows the common badge with its
// number, and an empty rank shows "--".
void HallRecordUIItem::SetRank(const std::string& rank) const {
    const bool medal = rank == "1" || rank == "2" || rank == "3";
    content_.Require("1st").SetActive(rank == "1");
    content_.Require("2nd").SetActive(rank == "2");
    content_.Require("3rd").SetActive(rank == "3");
    content_.Require("Cmn").SetActive(!medal);
    content_.Require("CmnRank").SetActive(!medal);
    content_.Require<Text>("CmnRank")->SetText(rank.empty() ? "--" : rank);
}

void HallRecordUIItem::SetEntryFee(const std::optional<std::vector<MSGUnit>>& feeUnits) const {
    // An unknown fee is treated as an empty one, and both end at "Unknown" below.
    const std::vector<MSGUnit> fee = feeUnits.value_or(std::vector<MSGUnit>());
    const bool cash = std::ranges::any_of(fee, IsCash);
    // Cash outranks the others and hides them. Without cash, diamonds and an ad can show together.
    const bool diamond = !cash && std::ranges::any_of(fee, IsDiamond);
    const bool ad = !cash && std::ranges::count(fee, units::kAds, &MSGUnit::unit) > 0;
    const AssetAmounts paid = GameZone::ConvertAssets(fee);

    const Node entry = content_.Require("Entry");
    entry.Require("Cash").SetActive(cash);
    entry.Require("Diamond").SetActive(diamond);
    entry.Require("Ad").SetActive(ad);
    entry.Require("Unknown").SetActive(!cash && !diamond && !ad);
    // Both cash kinds are added into one amount, with a sum that saturates instead of overflowing.
    entry.Require<Text>("Cash/Value")->SetText(NumberExpand::ToCash(SaturatingSum(paid.cashT, paid.cashF), false));
    entry.Require<Text>("Diamond/Value")->SetText(NumberExpand::SelfString(paid.diamond));
}

void HallRecordUIItem::SetReward(const MSGUnit& info) const {
    constexpr int kVariants = 3;
    const Node reward = content_.Require("Reward");
    reward.SetActive(IsCash(info) || IsDiamond(info));
    reward.Require("Cash").SetActive(IsCash(info));
    reward.Require("Diamond").SetActive(IsDiamond(info));

    // The longer the amount, the bigger its pile.
    const std::string text = AmountText(info);
    // Anything but cash falls to "Diamond"; for an empty unit that does no harm, as the whole
    // reward is hidden.
    const Node group = reward.Require(IsCash(info) ? "Cash" : "Diamond");
    for (int key = 1; key <= kVariants; ++key) {
        const Node variant = group.Require(std::to_string(key));
        // Exactly one pile shows for a text that isn't empty: one character picks "1", two pick
        // "2", and five give min(5, 3), so "3". An empty text shows none.
        variant.SetActive(key == std::min(int(text.size()), kVariants));
        variant.Require<Text>("Value")->SetText(text);
    }
}

void HallRecordUIItem::ClickSelf() const {
    // A copy, since the tap may rebuild the list.
    if (const Action click = click_) click();
}

} // namespace game
