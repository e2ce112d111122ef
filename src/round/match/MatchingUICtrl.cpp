/*
 * Lets the other players of a match turn up at random moments and spots, then readies and starts
 * the round. Show fills the panel, stores the match without the own player and draws one moment
 * for each player to come. The frame loop then reveals the players in turn, and after the last one
 * AllShown hands over to GameReady and GoGame, except in the tutorial. Delayed steps go through
 * the guard of showing_, which is renewed at each showing and again when the round starts.
 */
#include "round/match/MatchingUICtrl.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/sound/SoundManager.h"
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "lobby/HallUICtrl.h"
#include "lobby/games/HallGameDetailUICtrl.h"
#include "lobby/tutorial/NoviceGuideUICtrl.h"
#include "round/GameManager.h"
#include "round/match/BingoDataClientNoteManager.h"
#include "round/match/MatchPlayers.h"
#include "round/skins/BingoSkinManager.h"
#include "server/TalvyGameLogin.h"

#include <fmt/core.h>

namespace game {

using namespace engine;

namespace {

constexpr float ShowPlayCost = 4;
constexpr float DataUpdateTime = 4;
constexpr float kWaitAlone = 3;
constexpr Vec2 EarthMoveRight{660, 0};
constexpr Vec2 EarthMoveLeft{2160, 0};
constexpr auto kEarth = "Earth/EarthMask/EarthIcon";
constexpr std::array Tips{"Use Golden Ball to Choose 1 from 4\nnumbers that are avaliable on the card.",
                          "Use Multiplier again to buff up to x3/x4/x5 multipliers."};

} // namespace

bool MatchingUICtrl::CheckPlayable(const MSGBingoData& match) {
    if (FindSelf(match.pkUserList)) return true;
    TipCmnUICtrl::Instance().Show("This match can't be played.\nPlease try another.");
    return false;
}

void MatchingUICtrl::Init(const Node& panel) {
    showing_.Renew();
    showPlayerTimes_.clear();
    thisUI_ = panel;
    middle_ = panel.Require("Middle");
    for (const char* name : {"Title", "CountShow", "TipsBg"})
        GameZone::Instance().PhoneMiddleHeightAdaptation(middle_.Require(name));
    otherPlayers_.Bind(middle_.Require("MatchingPlayer"), middle_.Require("Pool"));
    Close();
}

bool MatchingUICtrl::Show(MSGBingoData bingoData) {
    if (!CheckPlayable(bingoData)) return false;
    showing_.Renew();
    SoundManager::GetInstance().PlayMatchStart();
    HallUICtrl::Instance().Hide();
    HallGameDetailUICtrl::Instance().Hide();

    // Has to come before TakeMatch, which takes the own player out of the list. CheckPlayable has
    // already made sure that FindSelf gives no null here.
    ShowPlayer(middle_.Require("SelfPlayer"), *FindSelf(bingoData.pkUserList));
    // AllShown goes by this flag: with it set, the round is readied as soon as the last player has
    // appeared.
    bingoData.ready = true;
    TakeMatch(std::move(bingoData));
    hasShowPlayersId_.clear();
    otherPlayers_.ReturnAll();
    // Needs both steps before it: the total comes from the match just taken, and the count of
    // players from the rows in use, which are none after ReturnAll.
    UpdatePlayerCount();
    freeSpots_.clear();
    for (const Node& spot : middle_.Require("Areas").Children()) freeSpots_.push_back(spot.Position());

    StartEarthMove();
    middle_.Require<Text>("TipsBg/Tips")->SetText(Tips[Random::Get().Range(0, int(Tips.size()))]);
    middle_.Require("TipsBg").SetActive(!NoviceGuideUICtrl::InGuide()); // the tutorial speaks from there
    RandomShowTime();
    // With nobody to reveal, CheckShow would never reach AllShown, so a fixed wait of three
    // seconds calls it instead.
    if (showPlayerTimes_.empty())
        FrameScheduler::Instance().Delay(kWaitAlone, showing_.Guard([this] { AllShown(); }));
    else
        FrameScheduler::Instance().registLoop({this, &MatchingUICtrl::Update});
    Visible(true);
    return true;
}

// The stored list leaves out the own player, so its indexes match the number of rows in use, as
// CheckShow needs. GameManager gets the same shortened list.
void MatchingUICtrl::TakeMatch(MSGBingoData bingoData) {
    thisBingoData_ = std::move(bingoData);
    std::erase_if(thisBingoData_.pkUserList,
                  [](const MSGPlayer& player) { return player.uid == GameZone::Instance().TalvyUserId; });
    GameManager::Instance().SetGameData(thisBingoData_);
}

void MatchingUICtrl::StartEarthMove() const {
    const Node earth = middle_.Require(kEarth);
    // A move left from an earlier showing would set the position at the same time as the new one.
    Tween::KillAll(earth);
    earth.SetPosition(EarthMoveRight);
    Tween::Move(earth, EarthMoveLeft, 5).With(Ease::Linear);
}

void MatchingUICtrl::RandomShowTime() {
    // There are no more moments than spots: with 5 spots and 7 other players, 5 moments are drawn
    // and 5 players appear.
    showPlayerTimes_.resize(std::min(freeSpots_.size(), thisBingoData_.pkUserList.size()));
    for (float& time : showPlayerTimes_) time = Random::Get().Range(0.0f, ShowPlayCost);
    // CheckShow looks only at the front, so the earliest moment must stand there.
    std::ranges::sort(showPlayerTimes_);
    showPlayTimeTotalPass_ = 0;
}

void MatchingUICtrl::Update() {
    // The loop stays registered until GoGame, so it still runs after the last player, when the
    // queue has no front to read.
    if (!showPlayerTimes_.empty()) CheckShow();
}

void MatchingUICtrl::CheckShow() {
    showPlayTimeTotalPass_ += Clock::Get().Delta();
    // At most one player appears in a frame. If the moments 1.00 and 1.01 both pass in one frame,
    // the second player comes in the next.
    if (showPlayTimeTotalPass_ < showPlayerTimes_.front()) return;
    showPlayerTimes_.pop_front();
    // The number of rows in use is the index of the next player: with 2 shown, it is the third, at
    // index 2.
    CreatePlayer(thisBingoData_.pkUserList[otherPlayers_.Used().size()]);
    if (showPlayerTimes_.empty()) AllShown();
}

void MatchingUICtrl::CreatePlayer(const MSGPlayer& player) {
    if (freeSpots_.empty()) return;
    const auto spot = freeSpots_.begin() + Random::Get().Range(0, int(freeSpots_.size()));
    const Node node = otherPlayers_.Take(middle_.Require("Parent")).node;
    node.SetPosition(*spot);
    // Taking the spot off the list keeps two players from sharing it. The position is read first,
    // because erasing invalidates the iterator.
    freeSpots_.erase(spot);
    ShowPlayer(node, player);
    hasShowPlayersId_.insert(player.uid);
    UpdatePlayerCount();
}

void MatchingUICtrl::UpdatePlayerCount() const {
    // The practice round may have no offer behind it to give the number of places.
    const int total = thisBingoData_.msgGameData.playerCount > 0 ? thisBingoData_.msgGameData.playerCount
                                                                 : int(thisBingoData_.pkUserList.size()) + 1;
    // The 1 added is the own player, who has no row in the pool: 3 rows in use and a playerCount
    // of 5 give "4/5 Players".
    middle_.Require<Text>("CountShow/PlayerCount")
        ->SetText(fmt::format("{}/{} Players", otherPlayers_.Used().size() + 1, total));
}

void MatchingUICtrl::AllShown() {
    // The tutorial readies its round itself.
    if (NoviceGuideUICtrl::InGuide()) return;
    if (thisBingoData_.ready)
        GameReady(true);
    else
        PostBingoData();
}

void MatchingUICtrl::PostBingoData() {
    const auto askAgain = [this] {
        FrameScheduler::Instance().Delay(DataUpdateTime, showing_.Guard([this] { PostBingoData(); }));
    };
    const auto updateData = [this, askAgain](const MSGBingoData& match) {
        if (!CheckPlayable(match)) return askAgain();
        TakeMatch(match);
        if (match.ready) return GameReady(true);
        for (const MSGPlayer& player : thisBingoData_.pkUserList)
            if (!hasShowPlayersId_.contains(player.uid)) CreatePlayer(player);
        askAgain();
    };
    const MSGGameData& offer = thisBingoData_.msgGameData;
    TalvyGameLogin::GetInstance().BingoGameData(
        offer.id, thisBingoData_.pkSeqId, BingoSkinManager::Instance().GetSkinIdx(),
        BingoDataClientNoteManager::GetNote(offer), false, false, showing_.Guard(updateData),
        showing_.Guard([askAgain](const std::string&) { askAgain(); }));
}

void MatchingUICtrl::GameReady(bool delayGo) {
    GameManager::Instance().PreReady();
    const Action go = showing_.Guard([this] { GoGame(); });
    if (delayGo)
        FrameScheduler::Instance().Delay(0.5f, go);
    else
        FrameScheduler::Instance().DelayFrame(1, go);
}

void MatchingUICtrl::GoGame() {
    showing_.Renew();
    FrameScheduler::Instance().removeLoop({this, &MatchingUICtrl::Update});
    // The picture moves for 5 seconds, while the last player appears after about 4 at the latest
    // and the start follows half a second later, so the move can still be running here.
    Tween::KillAll(middle_.Require(kEarth));
    GameManager::Instance().PreStart();
    Close();
}

} // namespace game
