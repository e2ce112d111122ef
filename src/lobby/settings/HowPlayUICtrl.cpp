/*
 * Steps through the tutorial's pages, of which ShowPage keeps exactly one active. The pages are
 * child nodes named 0 to 5, each with its own close and next buttons.
 */
#include "lobby/settings/HowPlayUICtrl.h"

#include "engine/ui/Button.h"

namespace game {

using namespace engine;

namespace {
constexpr int Count_Page = 6;
} // namespace

void HowPlayUICtrl::Init(const Node& dialog) {
    thisUI_ = dialog;
    for (int i = 0; i < Count_Page; ++i) {
        OnClick(Page(i), "CloseBtn", this, &HowPlayUICtrl::ClickClose);
        OnClick(Page(i), "NextBtn", this, &HowPlayUICtrl::NextPage);
    }
    dialog.Hide();
}

void HowPlayUICtrl::Show() {
    ShowPage(0);
    thisUI_.Show();
}

void HowPlayUICtrl::NextPage() {
    // Next on the last page closes the dialog: at page 5, 5 + 1 equals the count of 6.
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
