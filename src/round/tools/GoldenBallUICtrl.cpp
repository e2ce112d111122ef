/*
 * Offers the numbers of the golden ball and reports either the pick or the end of the time.
 * `UpdateSkin` builds the panel and has to run before `Show`, which fills the balls and starts the
 * timer that `Update` counts down. Both outcomes close the panel first and then call out. The
 * tutorial brackets its step with `GuideStart` and `GuideEnd`.
 */
#include "round/tools/GoldenBallUICtrl.h"

#include "app/text/NumberExpand.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

namespace {
constexpr float TimeTotal = 10;
// Counted from 0, so this is the second ball.
constexpr std::size_t GUIDE_IDX = 1;
} // namespace

void GoldenBallUICtrl::Init(const Node& panel) {
    thisGo_ = panel;
    Close();
}

void GoldenBallUICtrl::UpdateSkin() {
    // The new copy replaces the old nodes, so the time text and all balls must be bound again
    // below.
    ReplaceSkinCopy(skinGo_, BingoSkinManager::Instance().GetGoldenBall(), thisGo_);
    const Node middle = skinGo_.Require("Middle");
    middle.Require<Image>("Title")->SetSprite(thisGo_.Require<Image>("FontGoldenBall")->GetSprite());
    timeShow_ = middle.Require<Text>("Time");
    for (std::size_t i = 0; i < ballItem_.size(); ++i) {
        ballItem_[i].Init(middle.Require("Content/Ball" + std::to_string(i)));
        ballItem_[i].ClickCall = [this](int value) {
            // Closing first stops the timer, so a pick can't be followed by a timeout for the same
            // offer.
            Close();
            ClickValueCall(value);
        };
    }
}

void GoldenBallUICtrl::Show(const FourValues& values) {
    for (std::size_t i = 0; i < ballItem_.size(); ++i) {
        // A value of 0 marks an unused place, whose ball is hidden.
        ballItem_[i].SetVisible(values[i] > 0);
        if (values[i] > 0) ballItem_[i].SetValue(values[i]);
    }
    nowTimeLeft_ = TimeTotal;
    timeUpdate_ = true;
    ShowTime();
    SetVisible(true);
}

void GoldenBallUICtrl::Update(float deltaTime) {
    if (!timeUpdate_) return;
    nowTimeLeft_ -= deltaTime;
    if (nowTimeLeft_ > 0) return ShowTime();
    Close();
    TimeOutCall();
}

void GoldenBallUICtrl::ShowTime() const {
    // The fraction is cut off: 10 shows only at the start, 9.9 shows as 9, and the last second
    // shows as 0.
    timeShow_->SetText(NumberExpand::SelfString(static_cast<int>(nowTimeLeft_)));
}

void GoldenBallUICtrl::Close() {
    timeUpdate_ = false;
    SetVisible(false);
}

void GoldenBallUICtrl::GuideStart(const Node& showParent, Delegate<> call) {
    timeUpdate_ = false;
    for (std::size_t i = 0; i < ballItem_.size(); ++i) ballItem_[i].SetBtnEnable(i == GUIDE_IDX);

    // The ball must be lifted from where it rests, not from somewhere in the panel's opening bounce.
    const Node middle = skinGo_.Require("Middle");
    middle.Get<Animator>()->Stop();
    const Node ball = ballItem_[GUIDE_IDX].GetNode();
    // An empty node keeps its place in the row meanwhile.
    const Node gap = Node::Create("Gap", ball.Parent());
    // Read while the ball is still in the row; once lifted, its index would refer to the new
    // parent.
    const int index = ball.SiblingIndex();
    gap.SetSize(ball.Size());
    gap.Hide();
    ballItem_[GUIDE_IDX].UpdateParent(showParent);
    gap.SetSiblingIndex(index);
    gap.Show();
    ballItem_[GUIDE_IDX].AddCall(std::move(call));
}

// Undoes `GuideStart`, and `call` must be the delegate that was added there. The timer stays
// stopped until the next `Show`.
void GoldenBallUICtrl::GuideEnd(const Delegate<>& call) {
    for (GoldenBallUIItem& ball : ballItem_) ball.SetBtnEnable(true);
    // The placeholder is removed before the ball takes its old place again.
    skinGo_.Find("Middle/Content/Gap").Destroy();
    ballItem_[GUIDE_IDX].ResetParent();
    ballItem_[GUIDE_IDX].RemoveCall(call);
    skinGo_.Require("Middle").Get<Animator>()->SetEnabled(true);
}

} // namespace game
