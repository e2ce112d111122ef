/*
 * Shows one help section at a time, chosen from a drop-down list. Picking an entry goes through
 * ClickSelect, which closes the list, sets the label and leaves just that section active. Nothing
 * but the nodes holds the choice, so reopening the page finds it unchanged.
 */
#include "lobby/settings/FQAUICtrl.h"

#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>

namespace game {

using namespace engine;

namespace {
constexpr int LENGTH = 4;
// Each word serves as the name of the list's entry, the name of the section's node and the label
// shown, so a change here needs the same change in the layout.
constexpr std::array<const char*, LENGTH> OptionMsg{"Account", "General", "Games", "Deposit"};
} // namespace

void FQAUICtrl::Init(const Node& page) {
    thisUI_ = page;
    OnClick(page, "Top/Close", this, &FQAUICtrl::ClickClose);
    OnClick(page, "ContactBtn", this, &FQAUICtrl::ClickContact);
    OnClick(page, "DropBtn", this, &FQAUICtrl::OpenDownContent);
    OnClick(page, "DownContent", this, &FQAUICtrl::ClickCloseDownContent);
    for (int i = 0; i < LENGTH; ++i) OnClick(page.Require("DownContent"), OptionMsg[i], [this, i] { ClickSelect(i); });
    // Gives the page a definite state before its first showing: list closed, Account on view.
    ClickSelect(0);
    page.Hide();
}

void FQAUICtrl::Adaption(float cmnTopOffest) const {
    for (const char* name : {"Top", "DropBtn", "DownContent"}) thisUI_.Require(name).MoveBy({0, cmnTopOffest});
    // The sections stand on their lower edge, so this lowers only the upper one.
    for (const char* name : OptionMsg) {
        const Node section = thisUI_.Require(name);
        // With an offset of -40 the bar and the list move down by 40 and each section loses 40 of
        // its height, so the section's top stays just below them.
        section.SetSizeDelta(section.SizeDelta() + Vec2(0, cmnTopOffest));
    }
}

void FQAUICtrl::ClickSelect(int idx) const {
    ShowList(false);
    thisUI_.Require<Text>("DropBtn/Label")->SetText(OptionMsg[idx]);
    for (int i = 0; i < LENGTH; ++i) thisUI_.Require(OptionMsg[i]).SetActive(i == idx);
}

void FQAUICtrl::OpenDownContent() const {
    ShowList(true);
}

void FQAUICtrl::ClickCloseDownContent() const {
    SoundManager::GetInstance().PlayUIBtnClick();
    ShowList(false);
}

void FQAUICtrl::ClickContact() const {
    GameZone::Instance().ClickSupport();
}

void FQAUICtrl::ClickClose() const {
    thisUI_.Hide();
}

void FQAUICtrl::ShowList(bool open) const {
    // The list and the two marks on the button change together here, so they can't disagree.
    thisUI_.Require("DownContent").SetActive(open);
    thisUI_.Require("DropBtn/Off").SetActive(open);
    thisUI_.Require("DropBtn/On").SetActive(!open);
}

} // namespace game
