/*
 * Shows the current skin's how-to-play page in a popup and passes control on when it closes.
 * `Show` keeps the callback, and either button leads to `ClickClose`, which runs it.
 */
#include "round/skins/SkinHowPlayUICtrl.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

void SkinHowPlayUICtrl::Show(Action call) {
    BingoSkinManager& skin = BingoSkinManager::Instance();
    // Stored before the check, so both ways out finish through the same call.
    closeCall_ = std::move(call);
    if (!skin.GetShowHowPlay() || !skin.GetHowPlayTemplate()) return closeCall_();

    // Counted on opening, not on closing, so a page left unfinished still counts.
    skin.AddHowPlay();
    const Node panel = popup_.Panel();
    ReplaceSkinCopy(page_, skin.GetHowPlayTemplate(), panel.Require("Content"));
    const Node content = page_.Require("Content");
    for (const auto& [target, source] :
         {std::pair("Title", "HowPlayTitle"), {"CloseBtn", "CloseBtn"}, {"OKBtn", "OKBtn"}})
        content.Require<Image>(target)->SetSprite(panel.Require<Image>(source)->GetSprite());
    // Bound each time, since the buttons belong to the new copy.
    OnClick(content, "CloseBtn", this, &SkinHowPlayUICtrl::ClickClose);
    OnClick(content, "OKBtn", this, &SkinHowPlayUICtrl::ClickClose);
    popup_.Open();
}

void SkinHowPlayUICtrl::ClickClose() {
    popup_.Hide();
    closeCall_();
}

} // namespace game
