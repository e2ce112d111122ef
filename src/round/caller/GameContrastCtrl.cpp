/*
 * Runs the round's calls as a chain that drives itself. `ShowNewContrast` grows a ball, `Arrived`
 * adds it to the row and starts the countdown, `Update` drains that, and `NextContrast` shifts the
 * row, whose newest ball starts the next call once it has moved. `Ready` must supply the order of
 * numbers first, and the chain ends when the order does. Daubs are judged against the same row and
 * the same remaining time.
 */
#include "round/caller/GameContrastCtrl.h"

#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "app/widgets/AnimationCall.h"
#include "lobby/tutorial/NoviceGuideUICtrl.h"

namespace game {

using namespace engine;

namespace {

constexpr std::size_t ContrastShowingMax = 5;
constexpr float ContrastTime = 6;
constexpr float ContrastTimeMultiple = 0.166667f; // a little over a sixth, so that a full share is a full score
constexpr float GuideContrastTime = 2;
// Two seconds times a half gives a full share of 1 in the guide as well.
constexpr float GuideContrastTimeMultiple = 0.5f;
constexpr float ContrastShowTime = 0.3f;
constexpr float ContrastMoveTime = 0.3f;
constexpr float BigScale = 1;
constexpr float SmallScale = 0.73f;
constexpr float kOlderShare = 0.1f;
constexpr int GuideTipRound = 3;
constexpr std::size_t StartCheckTipCount = 2;

constexpr std::array Key_ContrastState{"Fantastic", "Perfect", "Great", "Good", "Right", "Bingo"};
constexpr int BingoStateIdx = 5;
// What each rating before "Right" takes at least: seconds left of a call, or a tool's share.
using Thresholds = std::array<float, 4>;
constexpr Thresholds Time_ContrastState{5.5f, 4.5f, 3.0f, 1.5f};
constexpr Thresholds kToolShares{0.9f, 0.6f, 0.3f, 0.1f};

// Counts the thresholds that the value misses, which is the index of its rating. With 5 seconds
// left only 5.5 is missed, so the result is 1, "Perfect"; 0 misses all four and gives 4, "Right".
// A value equal to a threshold meets it.
int RatingOf(float value, const Thresholds& thresholds) {
    return static_cast<int>(std::ranges::count_if(thresholds, [value](float least) { return value < least; }));
}

} // namespace

void GameContrastCtrl::Init(const Node& panel, const Node& topBar) {
    panel_ = panel;
    topBar_ = topBar;
    progressImg_ = panel.Require<Image>("Progress");
    balls_.Bind(panel.Require("Template"), panel.Require("Pool"));
    for (const char* name : Key_ContrastState)
        AnimationCall::On(topBar.Require(name), [rating = topBar.Require(name)] { rating.Hide(); });
}

void GameContrastCtrl::Ready(std::vector<int> values) {
    // Renewed before the balls go back, so that a guarded callback from the last round cannot
    // start a call or touch a ball in this one.
    round_.Renew();
    balls_.ReturnAll();
    showItems_.clear();
    RunCountdown(false, 0);
    contrastValues_ = std::move(values);
    contrastIdx_ = 0;

    const bool guided = NoviceGuideUICtrl::InGuide();
    usingContrastTime_ = guided ? GuideContrastTime : ContrastTime;
    usingContrastTimeMultiple_ = guided ? GuideContrastTimeMultiple : ContrastTimeMultiple;
    showGuideTip_ = GameZone::Instance().AllGameRound <= GuideTipRound;

    for (const char* name : Key_ContrastState) topBar_.Require(name).Hide();
    panel_.Require("Show").Hide();
    ShineEffectVisible(false);
    Visible(true);
}

void GameContrastCtrl::ShowNewContrast() {
    if (contrastIdx_ >= contrastValues_.size()) return;
    const int value = contrastValues_[contrastIdx_];
    PlayShowEffect();
    GameContrastItem& ball = balls_.Take(panel_.Require("Parent"));
    ball.SetValue(value);
    ball.SetScale(0);
    ball.SetPos(Slot(0));

    // Listeners hear of the number while its ball is still growing; `CanContrast` accepts it only
    // after `Arrived` has put the ball in the row.
    NewContrastCall(value);
    SoundManager::GetInstance().PlayNumber(value);
    ball.SetScale(BigScale, ContrastShowTime, round_.Guard([this, &ball] { Arrived(ball); }));
}

void GameContrastCtrl::Arrived(GameContrastItem& ball) {
    contrastTimeLeft_ = usingContrastTime_;
    panel_.Require("Show").Hide();
    ShineEffectVisible(true);
    showItems_.push_back(&ball);
    ShowTip();
    if (!NoviceGuideUICtrl::InGuide()) return RunCountdown(true, 1);

    using enum NoviceGuideType;
    NoviceGuideUICtrl& guide = NoviceGuideUICtrl::Instance();
    // From the third call on the countdown runs, except while the guide is at one of the two ball
    // buttons: then the bar is full but stands still.
    if (contrastIdx_ >= 2)
        return RunCountdown(guide.GuidingType() != GoldenBallBtn && guide.GuidingType() != WildBallBtn, 1);
    // The guide's first two calls wait with an empty bar until something else starts the
    // countdown, as `GuideStartContrast` does.
    RunCountdown(false, 0);
    guide.Show(contrastIdx_ == 0 ? FirstContrast : SecondContrast);
}

void GameContrastCtrl::RunCountdown(bool running, float fill) {
    isDowning_ = running;
    progressImg_->SetFillAmount(fill);
}

void GameContrastCtrl::Update(float deltaTime) {
    if (!isDowning_) return;
    contrastTimeLeft_ -= deltaTime;
    if (contrastTimeLeft_ <= 0)
        NextContrast();
    else
        progressImg_->SetFillAmount(contrastTimeLeft_ / usingContrastTime_);
}

void GameContrastCtrl::NextContrast() {
    // Stopped first, or `Update` would come back here each frame while the balls move.
    RunCountdown(false, 0);
    ++contrastIdx_;
    for (std::size_t i = 0; i < showItems_.size(); ++i) {
        GameContrastItem& ball = *showItems_[i];
        // The slot each ball moves to, counted from the newest. In a row of five, the oldest gets
        // 5 - 0 = 5, which is past the last place, and the newest gets 5 - 4 = 1, leaving place 0
        // for the next call.
        const std::size_t slot = showItems_.size() - i;
        if (slot >= ContrastShowingMax) {
            // Erased only when it has shrunk away: erasing inside the loop would shift the indices
            // still to be visited. Until then its number can still be daubed.
            ball.SetScale(0, ContrastMoveTime, round_.Guard([this, &ball] {
                std::erase(showItems_, &ball);
                balls_.Return(ball);
            }));
        } else if (slot > 1) {
            ball.SetPos(Slot(int(slot)), ContrastMoveTime);
        } else {
            // Only the newest ball reaches this branch, so each shift starts exactly one new call.
            ball.SetPos(Slot(1), ContrastMoveTime, round_.Guard([this, &ball] {
                ball.SetScale(SmallScale, ContrastMoveTime);
                ShowNewContrast();
            }));
        }
    }
    ShineEffectVisible(false);
    StartDisappearCall();
}

void GameContrastCtrl::ShowTip() const {
    // A beginner is shown each call at once; later only one that has been missed for a while.
    const std::size_t age = showGuideTip_ ? 0 : StartCheckTipCount;
    // An age of 0 is the newest ball and 2 the third newest: with five balls in the row, the later
    // tip takes index 5 - 1 - 2 = 2. With two or fewer there is no such tip.
    if (showItems_.size() > age) TipCall(showItems_[showItems_.size() - 1 - age]->GetValue());
}

bool GameContrastCtrl::CanContrast(int value) {
    if (std::ranges::count(showItems_, value, &GameContrastItem::GetValue) == 0) return false;
    // An older ball counts as having no time left, so it rates "Right".
    ShowRating(RatingOf(IsNewest(value) ? contrastTimeLeft_ : 0, Time_ContrastState));
    return true;
}

float GameContrastCtrl::GetContrastTimePercent(int value) const {
    // In a normal round, 3 seconds left give a share of about 0.5. The last frame can take the
    // time below zero, hence the lower bound.
    return IsNewest(value) ? std::max(contrastTimeLeft_, 0.0f) * usingContrastTimeMultiple_ : kOlderShare;
}

void GameContrastCtrl::ToolContrastRight(float percent) const {
    // A share of 0.5 misses 0.9 and 0.6, so it shows "Great".
    ShowRating(RatingOf(percent, kToolShares));
}

void GameContrastCtrl::PlayBingoState() const {
    // Bingo stands outside the five daub ratings, so `ShowRating` does not hide it and both can be
    // seen together.
    topBar_.Require(Key_ContrastState[BingoStateIdx]).Show();
}

void GameContrastCtrl::ShowRating(int index) const {
    // The five ratings of a daub share one place, and two words on top of each other read as neither.
    for (int i = 0; i < BingoStateIdx; ++i)
        if (i != index) topBar_.Require(Key_ContrastState[i]).Hide();
    topBar_.Require(Key_ContrastState[index]).Show();
}

} // namespace game
