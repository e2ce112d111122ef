/*
 * Fills the cash history and the two balances, and leads a withdrawal through the location check.
 * Init binds the nodes and subscribes to the cash records; Start then adapts the tabs to whether
 * the player can withdraw, and refreshes the figures. A submit opens the withdrawal dialog
 * directly if a location is there, or else once the location request calls back.
 */
#include "lobby/account/HallAccountSignItem.h"

#include "app/GameZone.h"
#include "app/dialogs/TipLoadingUICtrl.h"
#include "app/text/NumberExpand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/account/WithdrawUICtrl.h"
#include "player/CashRecordManager.h"
#include "player/UserInfo.h"
#include "services/GPSManager.h"

namespace game {

using namespace engine;

namespace {

// Shared by both ways through ClickSubmit. GameZone has the last word on the location, even after
// the request has called back.
void WithdrawIfAllowed() {
    if (GameZone::Instance().LocationWithdraw()) WithdrawUICtrl::Instance().Show();
}

} // namespace

void HallAccountSignItem::Init(const Node& node) {
    thisUI_ = node;
    OnClick(node, "BalanceBtn", this, &HallAccountSignItem::ClickBalance);
    OnClick(node, "WithdrawBtn", this, &HallAccountSignItem::ClickWithdraw);
    OnClick(node, "Withdraw/SubmitBtn", this, &HallAccountSignItem::ClickSubmit);
    rows_.Bind(node.Require("Balance/Item"), node.Require("Balance/Pool"));
    CashRecordManager::Instance().RegisterValueChangeCall({this, &HallAccountSignItem::UpdateCashRecord}, false);
    SelectTab("Balance");
}

void HallAccountSignItem::Start() {
    // The two tab buttons and the plain heading replace each other. With withdrawals allowed, the
    // selected tab is left alone, so a refresh does not throw the player back to the history.
    const bool canWithdraw = GameZone::Instance().CanWithdraw();
    thisUI_.Require("BalanceBtn").SetActive(canWithdraw);
    thisUI_.Require("WithdrawBtn").SetActive(canWithdraw);
    thisUI_.Require("DefultBalance").SetActive(!canWithdraw);
    // Without the tabs there would be no way back to the history.
    if (!canWithdraw) SelectTab("Balance");
    UpdateCashRecord();
    UpdateCash();
}

void HallAccountSignItem::UpdateCashRecord() {
    if (!thisUI_) return;
    const Node list = thisUI_.Require("Balance/View/Viewport/Content");
    // The list is rebuilt from nothing on each change. Rows left in use would show twice, and
    // would also keep the empty notice below from appearing.
    rows_.ReturnAll();
    for (const CashRecordInfo& record : CashRecordManager::Instance().GetData()) {
        const Node row = rows_.Take(list).node;
        row.Require<Text>("Type")->SetText(record.From);
        row.Require<Text>("Time")->SetText(record.Time);
        row.Require<Text>("Cash")->SetText(record.Value);
    }
    thisUI_.Require("Balance/Empty").SetActive(rows_.Used().empty());
}

void HallAccountSignItem::UpdateCash() const {
    const UserInfo& info = UserInfo::Instance();
    thisUI_.Require<Text>("Withdraw/Asset/AccountValue")->SetText(NumberExpand::ToCash(info.Cash_All()));
    thisUI_.Require<Text>("Withdraw/Asset/WithdrawValue")->SetText(NumberExpand::ToCash(info.Cash_T()));
}

void HallAccountSignItem::SelectTab(std::string_view selected) const {
    // Each name serves for three nodes: "Balance" is the tab's content, and "BalanceBtn/On" and
    // "BalanceBtn/Off" are the two looks of its button. Renaming a node breaks the lookup.
    for (const std::string tab : {"Balance", "Withdraw"}) {
        thisUI_.Require(tab).SetActive(tab == selected);
        thisUI_.Require(tab + "Btn/On").SetActive(tab == selected);
        thisUI_.Require(tab + "Btn/Off").SetActive(tab != selected);
    }
}

void HallAccountSignItem::ClickBalance() const {
    SelectTab("Balance");
}

void HallAccountSignItem::ClickWithdraw() const {
    SelectTab("Withdraw");
    // The location is asked for no sooner than the player shows interest.
    if (!GPSManager::Instance().CheckSuccess()) GPSManager::Instance().StartGPS();
}

void HallAccountSignItem::ClickSubmit() const {
    // With a location at hand there is no wait and no overlay. Otherwise the overlay stays until
    // the callback closes it.
    if (GPSManager::Instance().CheckSuccess()) return WithdrawIfAllowed();
    TipLoadingUICtrl::Instance().Show();
    GPSManager::Instance().StartGPS([] {
        TipLoadingUICtrl::Instance().Close();
        WithdrawIfAllowed();
    });
}

} // namespace game
