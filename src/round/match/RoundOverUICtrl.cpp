/*
 * Shows the result of a round and sends its score to the server. The popup's callback starts a
 * chain of three statistics, each of which begins the next once its number has faded in. Only at
 * the end of the chain does the submit button respond and the countdown start, and a tap or the
 * end of the countdown submits. An accepted score is recorded and the panel closes; otherwise the
 * lobby button appears as the way out. The statistics change the save as they are shown, so the
 * chain belongs to one round.
 */
#include "round/match/RoundOverUICtrl.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "round/match/ScoreCalculationManager.h"
#include "round/records/GameRecordDataManager.h"
#include "round/skins/BingoSkinManager.h"
#include "server/TalvyGameLogin.h"

namespace game {

using namespace engine;
using NumberExpand::ToScore;

namespace {
constexpr int AutoSubmitTime = 10;
}

void RoundOverUICtrl::Init(const Node& panel, const Node& mapBoard) {
    popup_.Bind(panel, [this] { ShowAverage(); });
    mapBoard_ = mapBoard;
    OnClick(panel, "SubmitBtn", this, &RoundOverUICtrl::ClickSubmit);
    OnClick(panel, "LobbyBtn", this, &RoundOverUICtrl::ClickLobby);
}

void RoundOverUICtrl::Show(const MSGBingoData& bData, int finalScore, bool isFull) {
    bingoData_ = bData;
    userScore_ = finalScore;
    SoundManager::GetInstance().PlayRoundOver();

    const Node panel = popup_.Panel();
    SetText("SkinTitle", BingoSkinManager::Instance().GetSkinTitle(true));
    SetText("FinalScore", ToScore(finalScore));
    SetText("Time", NumberExpand::SelfString(AutoSubmitTime));
    for (const char* statistic : {"Bottom/average", "Bottom/besttoday", "Bottom/alltime"}) SetText(statistic, "0");
    for (const char* mark : {"Bottom/Add", "Bottom/Less", "Bottom/TodayNew", "Bottom/AllTimeNew", "LobbyBtn"})
        panel.Require(mark).Hide();
    panel.Require("FullHouse").SetActive(isFull);
    panel.Require("Time").Show();
    // A countdown still running from an earlier showing could submit before the new statistics are
    // through.
    StopAutoTime();
    // Stays locked until AllShowCompleted, so a tap can't submit while the statistics are still
    // being counted.
    panel.Require<Button>("SubmitBtn")->SetInteractable(false);

    mapBoard_.SetParent(panel.Require("Map"), false);
    mapBoard_.SetPosition({0, 0});
    popup_.Open();
}

void RoundOverUICtrl::ShowAverage() {
    SoundManager::GetInstance().PlayRoundOverD();
    // This call also adds the score to the saved total; it isn't a mere reading.
    const auto [average, change] = ScoreCalculationManager::AverageScore(userScore_);
    SetText("Bottom/Add/AddValue", '+' + ToScore(change));
    SetText("Bottom/Less/LessValue", '-' + ToScore(-change));
    // Both marks have their text by now, but only the one that fits is shown. A change of -120
    // shows "Less" with the 120 behind its own minus sign, and a change of 0 shows neither.
    if (change != 0) PopMark(change > 0 ? "Add" : "Less");
    TextShine(average, "average", [this] { ShowBestToday(); });
}

void RoundOverUICtrl::ShowBestToday() {
    SoundManager::GetInstance().PlayRoundOverDD();
    const auto [best, isNew] = ScoreCalculationManager::TodayBest(userScore_);
    if (isNew) PopMark("TodayNew");
    TextShine(best, "besttoday", [this] { ShowAllTime(); });
}

void RoundOverUICtrl::ShowAllTime() {
    SoundManager::GetInstance().PlayRoundOverDDD();
    const auto [best, isNew] = ScoreCalculationManager::AllTimeBest(userScore_);
    if (isNew) PopMark("AllTimeNew");
    TextShine(best, "alltime", [this] { AllShowCompleted(); });
}

void RoundOverUICtrl::AllShowCompleted() {
    // Comes after all three statistics have changed the save, so one call covers them.
    DataManager::Instance().SaveData();
    popup_.Panel().Require<Button>("SubmitBtn")->SetInteractable(true);
    autoSubmitTimeLeft_ = AutoSubmitTime;
    FrameScheduler::Instance().registLoop({this, &RoundOverUICtrl::Update});
}

void RoundOverUICtrl::PopMark(std::string_view name) const {
    const Node mark = popup_.Panel().Require("Bottom").Require(name);
    mark.SetScale(0);
    mark.Show();
    Tween::Scale(mark, 1, 0.5f);
}

void RoundOverUICtrl::TextShine(int score, std::string_view name, Action next) const {
    const auto text = popup_.Panel().Require("Bottom").Require<Text>(name);
    text->SetText(ToScore(score));
    // The action outlives this call, so it holds its own `text` and `next` rather than references
    // to them.
    FrameScheduler::Instance().DelayFrame(3, [text, next = std::move(next)] {
        text->SetAlpha(0);
        Tween::Fade(text->GetNode(), 1, 0.4f).Then(next);
    });
}

void RoundOverUICtrl::StopAutoTime() {
    FrameScheduler::Instance().removeLoop({this, &RoundOverUICtrl::Update});
}

void RoundOverUICtrl::Update() {
    autoSubmitTimeLeft_ -= Clock::Get().Delta();
    // The rest is cut to whole seconds: 9.98 shows 9, and 0 stands for the last second. The score
    // goes out only when the rest falls below 0.
    if (autoSubmitTimeLeft_ < 0)
        SubmitScore();
    else
        SetText("Time", NumberExpand::SelfString(static_cast<int>(autoSubmitTimeLeft_)));
}

void RoundOverUICtrl::ClickSubmit() {
    SubmitScore();
}

void RoundOverUICtrl::SubmitScore() {
    GameZone::LogEvent("SubmitSocre");
    GameZone::Instance().Gameing = false;
    // Needed after a tap as well, or the countdown would run on and submit the score again.
    StopAutoTime();
    popup_.Panel().Require("Time").Hide();
    const auto accepted = [this](const MSGBingoResultData& result) {
        GameRecordDataManager::Instance().AddRecordByGameEnd(result, true);
        Close();
    };
    TalvyGameLogin::GetInstance().BingoSubmitData(SubmitScoreType::RoundOver, userScore_, bingoData_.msgGameData.id,
                                                  bingoData_.msGameTime, bingoData_.pkSeqId, accepted,
                                                  [this] { popup_.Panel().Require("LobbyBtn").Show(); });
}

void RoundOverUICtrl::ClickLobby() {
    Close();
    GameRecordDataManager::Instance().BackToLobby();
}

void RoundOverUICtrl::SetText(std::string_view path, std::string_view text) const {
    popup_.Panel().Require<Text>(path)->SetText(text);
}

} // namespace game
