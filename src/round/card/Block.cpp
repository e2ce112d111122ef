/*
 * Holds one cell's number and switches it between the plain look, with button and number, and the
 * icon look of a daub or bingo. `Init` comes first, then `Ready` for each round and `Start` to let
 * taps in. A tap only reports the cell through `ClickCall`; the daubed look comes from a separate
 * call. One flag tells whether the cell's scale is being animated, so that a daub and a bingo do
 * not both drive it.
 */
#include "round/card/Block.h"

#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "app/widgets/AnimationCall.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

void Block::Init(const Node& target, int x, int y) {
    thisGo_ = target;
    x_ = x;
    y_ = y;
    valueShow_ = target.Require("Value");
    icon_ = target.Require("Icon");
    error_ = target.Require("Error");
    OnClick(target, "Btn", this, &Block::Click);
    // The hint's animator switches itself off at its animation's callback, until `PlayTip` enables
    // it again.
    AnimationCall::On(valueShow_, [hint = valueShow_.Require<Animator>()] { hint->SetEnabled(false); });
    AnimationCall::On(error_, [error = error_] { error.Hide(); });
}

void Block::SkinSelect() const {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    thisGo_.Require<Image>("Bg")->SetSprite(skin.GetBlockBg());
    const auto more = thisGo_.Require<Image>("BgMore");
    more->SetSprite(skin.GetBlockMoreBg());
    more->SetNativeSize();
    valueShow_.SetPosition(skin.GetBlockValueShowPos());
    error_.SetPosition(skin.GetBlockErrorPos());
    error_.SetSize(skin.GetBlockErrorSize());
}

void Block::Ready(int value, BlockType type) {
    canClick_ = false;
    value_ = value;
    type_ = type;
    bingoTimes_ = 0;
    // The last round may have ended in the middle of a hint, so the animation is stopped and the
    // colour put back.
    valueShow_.Get<Animator>()->Stop();
    valueShow_.Get<Text>()->SetColor(kBlack);
    error_.Hide();
    thisGo_.Require("BgMore").SetActive(type == BlockType::Special);
    // A free cell has no number to show. Its icon and number keep their state from before, so the
    // card has to set the daubed look itself.
    if (value == DefultValue) return;
    CommonUIState(true);
    IconUIState(false);
    valueShow_.Get<Text>()->SetText(NumberExpand::SelfString(value));
}

void Block::SetLocalPos(Vec2 localPos) {
    Tween::KillAll(thisGo_);
    // The scaling that would have cleared this flag has just been stopped, perhaps halfway, so
    // both the flag and the scale are reset by hand. Otherwise the next daub would skip its
    // bounce.
    ResetAnimationScaling();
    thisGo_.SetScale(1);
    thisGo_.SetPosition(localPos);
}

void Block::DoLocalMove(Vec2 target, float time) const {
    Tween::Move(thisGo_, target, time);
}

void Block::CommonUIState(bool show) const {
    for (const char* name : {"Btn", "Bg", "Value"}) thisGo_.Require(name).SetActive(show);
    // The error mark goes with the number, but showing the cell again does not bring it back.
    if (!show) error_.Hide();
}

void Block::SetSelected(float animationTime) {
    CommonUIState(false);
    IconUIState(true);
    icon_.Get<Image>()->SetSprite(BingoSkinManager::Instance().GetBlockSelected());
    if (animationTime != 0) DoSelectedAnimation(animationTime);
}

void Block::SetBingo(float animationTime) {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    CommonUIState(false);
    IconUIState(true);
    // The count is read before it goes up: the first bingo of a round gets the single picture, the
    // second and later ones the other.
    icon_.Get<Image>()->SetSprite(bingoTimes_++ == 0 ? skin.GetBlockOnceBingo() : skin.GetBlockMoreBingo());
    DoBingoAnimation(animationTime);
}

void Block::DoSelectedAnimation(float animationTime) {
    // If a scaling is already running it is left to finish, and the daub changes the picture only.
    if (std::exchange(animationScaling_, true)) return;
    thisGo_.SetScale(0);
    Tween::Scale(thisGo_, 1, animationTime).With(Ease::OutBack).Then(Guard([this] { ResetAnimationScaling(); }));
}

void Block::DoBingoAnimation(float animationTime) {
    // Unlike a daub, a bingo takes over: it stops the running scaling and grows from whatever size
    // the cell has reached to 1.2, then back to 1. The flag stays set through both halves.
    if (std::exchange(animationScaling_, true)) Tween::KillAll(thisGo_);
    Tween::Scale(thisGo_, 1.2f, animationTime).Then(Guard([this, animationTime] {
        Tween::Scale(thisGo_, 1, animationTime).Then(Guard([this] { ResetAnimationScaling(); }));
    }));
}

bool Block::PlayTip(int tipValue) const {
    if (tipValue == value_) valueShow_.Get<Animator>()->SetEnabled(true);
    return tipValue == value_;
}

bool Block::OutClickBlock(int blockValue) {
    const bool holds = blockValue == value_;
    // Goes through the same check as a tap, so a cell that takes no taps does nothing, yet the
    // answer is still true.
    if (holds) Click();
    return holds;
}

void Block::PlayError() const {
    SoundManager::GetInstance().PlayBlockError();
    error_.Show();
}

void Block::Click() {
    if (!canClick_) return;
    SoundManager::GetInstance().PlayUIPop();
    if (ClickCall) ClickCall(*this);
}

} // namespace game
