/*
 * Binds the round screen's controllers to named children of the UI root, then passes the current
 * skin to them and to several shared singletons. `Init` has to run first, because `UpdateSkin`
 * uses what it bound, such as the backdrop node that receives the skin's texture. The two tool
 * buttons are one type, told apart by their button type and their charges.
 */
#include "round/RoundParts.h"

#include "app/GameZone.h"
#include "round/card/BlockClickedEffectCtrl.h"
#include "round/finale/FullHouseUICtrl.h"
#include "round/skins/BingoSkinManager.h"
#include "round/skins/GameBGAssetsManager.h"
#include "round/tools/GoldenBallUICtrl.h"

namespace game {

using namespace engine;

namespace {
// The tools' charge for a call and for a bingo.
constexpr int FourSelectCmnAdd = 35;
constexpr int FourSelectBingoAdd = 70;
// As with the other pair, a bingo charges as much as two calls.
constexpr int SelectCmnAdd = 25;
constexpr int SelectBingoAdd = 50;
/// The caller's distance from this height grows with the screen.
constexpr float kCardTop = 616;
} // namespace

void RoundParts::Init(const Node& uiRoot) {
    gameRootGo = uiRoot.Require("Game");
    gameBgGo = uiRoot.Require("Bg");
    uiBottomRoot = gameRootGo.Require("Bottom");
    const Node top = gameRootGo.Require("Top");
    const Node caller = gameRootGo.Require("Contrast");

    BingoSkinManager::Instance().InitUI(uiBottomRoot);
    mapCtrl.Init(gameRootGo.Require("Map"));
    timeCtrl.Init(top);
    scoreCtrl.Init(top, gameRootGo.Require("MultipleBg"), uiBottomRoot.Require("ScoreMultiple"));
    contrastCtr.Init(caller, top);
    toolMaskCtrl.Init(gameRootGo.Require("ToolMask"));
    readyUICtrl.Init(gameRootGo.Require("Ready"));
    fourSelectBlockCtrl.Init(uiBottomRoot.Require("FourSelectOne"), ProgressBtnType::FourSelectOne, FourSelectCmnAdd,
                             FourSelectBingoAdd);
    selfSelectBlockCtrl.Init(uiBottomRoot.Require("SelfSelectOne"), ProgressBtnType::SelfSelect, SelectCmnAdd,
                             SelectBingoAdd);

    const GameZone& zone = GameZone::Instance();
    zone.PhoneTopHeightAdaptation(top);
    // Scales only the caller's distance from `kCardTop`: at a height of 716 and a scale of 1.2 it
    // goes to 100 * 1.2 + 616 = 736, and at a scale of 1 it stays. The result is written back to
    // the node it was read from, so a second `Init` on the same node would scale it again.
    caller.SetY((caller.Position().y - kCardTop) * zone.PhoneScaleHeight + kCardTop);
}

void RoundParts::UpdateSkin() {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    const bool backdrops = skin.GetToolBtnHasMoreBg();
    mapCtrl.SkinSelect();
    toolMaskCtrl.UpdateSkin();
    scoreCtrl.UpdateSkin();
    // A skin without extra backdrops for its tool buttons gets an empty node here, and its
    // backdrop getters are not called.
    fourSelectBlockCtrl.UpdateSkin(skin.GetFourSelectOnePos(), backdrops ? skin.GetFourOneBtnMoreBgUI() : Node());
    selfSelectBlockCtrl.UpdateSkin(skin.GetSelfSelectPos(), backdrops ? skin.GetSelfSelectBtnMoreBgUI() : Node());
    skin.UpdateSkin();
    GoldenBallUICtrl::Instance().UpdateSkin();
    FullHouseUICtrl::Instance().UpdateSkin();
    BlockClickedEffectCtrl::Instance().UpdateSkin();
    GameBGAssetsManager::Instance().SetTexture(gameBgGo.Get<RawImage>());
}

} // namespace game
