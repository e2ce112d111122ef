#include "lobby/settings/HowPlayUICtrl.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace game {

using namespace engine;

namespace {
constexpr int Count_Page = 6;
constexpr int LongPage = 1; // it scrolls, and its buttons with it
} // namespace

void HowPlayUICtrl::Init(const Node& dialog) {
    thisUI_ = dialog;
    for (int i = 0; i < Count_Page; ++i) {
        const Node buttons = i == LongPage ? Page(i).Require("Viewport/Content/Parent/Page") : Page(i);
        OnClick(buttons, "CloseBtn", this, &HowPlayUICtrl::ClickClose);
        OnClick(buttons, "NextBtn", this, &HowPlayUICtrl::NextPage);
    }
    dialog.Hide();
}

void HowPlayUICtrl::Show() {
    Page(LongPage).Get<ScrollView>()->ScrollTo(0);
    ShowPage(0);
    thisUI_.Show();
}

void HowPlayUICtrl::NextPage() {
    if (nowPage_ + 1 == Count_Page) return ClickClose();
    ShowPage(nowPage_ + 1);
}

void HowPlayUICtrl::ClickClose() const {
    thisUI_.Hide();
}

void HowPlayUICtrl::ShowPage(int page) {
    nowPage_ = page;
    for (int i = 0; i < Count_Page; ++i) Page(i).SetActive(i == page);
}

Node HowPlayUICtrl::Page(int page) const {
    return thisUI_.Require(std::to_string(page));
}

} // namespace game
