/*
 * Shows one match offer as a list row and starts an entry when the player taps Play, here or in
 * the detail pop-up. SetData copies the offer, works out its fee and resets the row, so a pooled
 * row carries nothing over. Play then branches by fee: a video for ads, a check of funds for the
 * rest. Callbacks that outlive the tap are tied to the offer's lifetime, which SetData renews.
 * Only an entry by video starts the cooldown, which SecondUpdate runs down.
 */
#include "lobby/games/HallGameViewItem.h"

#include "app/GameZone.h"
#include "app/text/NumberExpand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/games/HallGameDetailUICtrl.h"
#include "lobby/games/MatchEntry.h"
#include "player/UserInfo.h"

namespace game {

using namespace engine;
using enum EntryFee::Kind;

HallGameViewItem::HallGameViewItem(const Node& row) : content_(row.Require("Content")) {
    OnClick(content_, "", this, &HallGameViewItem::ClickDetail);
    for (const char* button : {"Entry/Cost/DiamondPlay", "Entry/Cost/CashPlay", "Entry/Ad/Play"})
        OnClick(content_, button, this, &HallGameViewItem::ClickPlay);
}

void HallGameViewItem::SetData(const MSGGameData& data) {
    // Ends the old offer's lifetime first, so that a callback still pending for it can't act on
    // the row's new data.
    offer_.Renew();
    gameData_ = data;
    fee_ = EntryFee::Of(data);
    content_.Require<Text>("PlayerCount")->SetText(NumberExpand::SelfString(data.playerCount));
    content_.Require("TipGreen").SetActive(data.isTimeOffer);
    content_.Require("TipPink").SetActive(data.isBonusCash);
    ShowPrize();
    ShowFee();
    SetCooldown(std::nullopt);
}

void HallGameViewItem::ShowPrize() const {
    const auto prize = HeadlinePrize(gameData_);
    content_.Require("Caption").SetActive(prize.has_value());
    content_.Require("CashIcon").SetActive(prize && IsCash(*prize));
    // Any prize that is not cash gets the diamond icon, whatever its unit.
    content_.Require("DiamondIcon").SetActive(prize && !IsCash(*prize));
    content_.Require<Text>("RewardNumber")->SetText(prize ? AmountText(*prize) : "");
}

void HallGameViewItem::ShowFee() const {
    const EntryFee::Kind kind = fee_.kind;
    content_.Require("Entry/Ad").SetActive(kind == Ad);
    const Node cost = content_.Require("Entry/Cost");
    cost.SetActive(kind != Ad && kind != Unknown);
    cost.Require("DiamondPlay").SetActive(kind == Diamond);
    // Cash, Both and Free share this button. A free offer thus has a Play button with none of the
    // three price labels beside it.
    cost.Require("CashPlay").SetActive(kind != Diamond);
    cost.Require("Diamond").SetActive(kind == Diamond);
    cost.Require("Cash").SetActive(kind == Cash);
    cost.Require("Both").SetActive(kind == Both);
    for (const char* text : {"Diamond/Cost", "Both/DiamondCost"})
        cost.Require<Text>(text)->SetText(NumberExpand::SelfString(fee_.diamond));
    for (const char* text : {"Cash/Cost", "Both/CashCost"})
        cost.Require<Text>(text)->SetText(NumberExpand::ToCash(fee_.cash));
}

void HallGameViewItem::SetGameContentBg(const Sprite& sprite) const {
    content_.Get<Image>()->SetSprite(sprite);
}

void HallGameViewItem::SetGameIcon(const Sprite& sprite) const {
    const auto icon = content_.Require<Image>("Icon");
    icon->SetSprite(sprite);
    icon->SetNativeSize();
}

void HallGameViewItem::ClickDetail() {
    // Play is offered in the pop-up only when no cooldown runs. The guard matters because the
    // pop-up can stay open while the list is rebuilt and this row is given another offer.
    HallGameDetailUICtrl::Instance().Show(gameData_, !endTime_, offer_.Guard([this] { Play(); }));
}

void HallGameViewItem::ClickPlay() {
    Play();
}

void HallGameViewItem::Play() {
    if (fee_.kind == Ad)
        AdPlay();
    else
        AssetsPlay();
}

bool HallGameViewItem::CheckEnough() const {
    const UserInfo& user = UserInfo::Instance();
    // Both parts must be covered, so 500 cents with too few diamonds fails a fee of both. A part
    // that is not asked for is 0.
    return user.Cash_All() >= fee_.cash && user.DiamondEnough(fee_.diamond);
}

void HallGameViewItem::AssetsPlay() const {
    if (CheckEnough())
        MatchEntry::StartPaid(gameData_);
    else
        GameZone::Instance().AssetsNotEnough();
}

void HallGameViewItem::AdPlay() {
    // The offer is captured by value, so the match requested is the one the video was watched for
    // even if the row has changed since. Only the cooldown is guarded, as it belongs to the row.
    GameZone::ShowRewardVideo([offer = gameData_, entered = offer_.Guard([this] { FeeAdIntervale(); })](bool watched) {
        if (watched) MatchEntry::StartByVideo(offer, entered);
    });
}

void HallGameViewItem::FeeAdIntervale() {
    SetCooldown(LocalTimeManager::GetTarget(gameData_.IntervalTime));
    // Shows the full wait at once; otherwise the label would keep its old text until the next
    // tick.
    content_.Require<Text>("Entry/Ad/Wait/Time")->SetText(NumberExpand::ToTime(gameData_.IntervalTime));
}

void HallGameViewItem::SetCooldown(std::optional<UtcTime> endTime) {
    endTime_ = endTime;
    content_.Require("Entry/Ad/Play").SetActive(!endTime);
    content_.Require("Entry/Ad/Wait").SetActive(endTime.has_value());
}

void HallGameViewItem::SecondUpdate() {
    // The end is a fixed time and not a counter, so ticks skipped during a round cost nothing: the
    // next one shows the time truly left.
    if (!endTime_ || GameZone::Instance().Gameing) return;
    bool timeOut = false;
    content_.Require<Text>("Entry/Ad/Wait/Time")->SetText(LocalTimeManager::ToTarget(*endTime_, timeOut));
    if (timeOut) SetCooldown(std::nullopt);
}

} // namespace game
