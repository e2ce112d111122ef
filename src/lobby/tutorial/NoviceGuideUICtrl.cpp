/*
 * Leads a new player through one prepared practice round, page by page, and then into a real
 * match. `Show` picks the page for a step and `StartGuide` wires up what the player has to press
 * there. Each press takes effect in `GameManager`, which is paused for the tool steps and set
 * going again afterwards. After the last page `GoRealGame` clears the saved guide flag and asks
 * the server for a match, with the lobby as the way out when none can be shown.
 */
#include "lobby/tutorial/NoviceGuideUICtrl.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/dialogs/TipLoadingUICtrl.h"
#include "app/sound/SoundManager.h"
#include "app/text/NumberExpand.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/HallUICtrl.h"
#include "player/DataManager.h"
#include "player/GameDataListMananger.h"
#include "player/UserInfo.h"
#include "round/GameManager.h"
#include "round/match/BingoDataClientNoteManager.h"
#include "round/match/MatchingUICtrl.h"
#include "round/skins/BingoSkinManager.h"
#include "round/tools/GameProgressBtn.h"
#include "round/tools/GoldenBallUICtrl.h"
#include "server/TalvyGameLogin.h"
#include "services/events/SocialSdk.h"

namespace game {

using namespace engine;

namespace {

// `Show` takes the page at the type's value minus one, so the order must follow `NoviceGuideType`:
// value 4 gives entry 3, "GoldenBallBtn".
constexpr std::array kPages{"MatchGuide",         "FirstContrast", "SecondContrast",   "GoldenBallBtn", "GoldenBall",
                            "GoldenBallContrast", "WildBallBtn",   "WildBallContrast", "Completed"};

MSGPlayer CreatePlayer(std::string name, std::string avator, int uid) {
    return {.avatar = std::move(avator), .name = std::move(name), .uid = uid};
}

/// Two calls and both tools complete the middle column.
MSGBingoData GuideData() {
    // Without a loaded profile an empty record stands in, so the practice match can still be
    // built.
    const MSGUserData self = UserInfo::Instance().selfData.value_or(MSGUserData{});
    // The source numbers run column by column, five to each, so entries 10 to 14 are the middle
    // one: 34, 38, -1, 36, 42. The check numbers start with 34 and 38 but don't contain 36 or 42,
    // which are left for the two tools. `StartGuide` names the same four numbers, so change them
    // together.
    return {.msgGameData = GameDataListMananger::Instance().GetGuideData().value_or(MSGGameData{}),
            .bingoCheckNumbers = {34, 38, 55, 63, 5, 22, 65, 33},
            .bingoSourceNumbers = {6,  14, 10, 1,  4,  19, 16, 29, 24, 25, 34, 38, -1,
                                   36, 42, 51, 60, 48, 53, 56, 70, 72, 62, 69, 71},
            .pkUserList = {CreatePlayer(self.name, self.avatar, GameZone::Instance().TalvyUserId),
                           CreatePlayer("RevodIvezov", "", -1), CreatePlayer("RaviViz73", "", -2),
                           CreatePlayer("Zive", "", -3), CreatePlayer("Dudiv", "", -4)},
            .ready = true};
}

} // namespace

void NoviceGuideUICtrl::Init(const Node& panel) {
    // Delays guarded by the earlier scene must not act on the new panel.
    scene_.Renew();
    thisUI_ = panel;
    inGuide_ = DataManager::Instance().NoviceGuide();
    guidingType_ = NoviceGuideType::None;
    Close();
}

void NoviceGuideUICtrl::Show(NoviceGuideType type) {
    // All pages are hidden first, so one step replaces another without help from the caller.
    // `None` and `Max` stop after this and leave `guidingType_` as it was.
    for (const char* page : kPages) thisUI_.Require(page).Hide();
    if (type == NoviceGuideType::None || type == NoviceGuideType::Max) return;
    guidingType_ = type;
    const Node page = thisUI_.Require(kPages[static_cast<int>(type) - 1]);
    // This page appears only after a delay, so `DoMatchGuide` does its own showing.
    if (type == NoviceGuideType::MatchGuide) return DoMatchGuide(page);
    page.Show();
    thisUI_.Show();
    StartGuide(page);
}

void NoviceGuideUICtrl::StartGuide(const Node& page) {
    using enum NoviceGuideType;
    GameManager& round = GameManager::Instance();
    switch (guidingType_) {
    // The number must be the one the round expects at this step, as `ClickBlock` passes it on as
    // the player's choice.
    case FirstContrast: return UpdateBlock(page.Require("Block"), 34);
    case SecondContrast: return UpdateBlock(page.Require("Block"), 38);
    case GoldenBallContrast: return UpdateBlock(page.Require("Block"), 36);
    case WildBallContrast: return UpdateBlock(page.Require("Block"), 42);
    case GoldenBallBtn:
        // The tool's own button is borrowed for the page, and the added call tells the guide when
        // it is pressed. `StartGoldenBallUIGuide` undoes both.
        DoToolBtn(page, round.FourSelectBlockCtrl());
        return round.FourSelectBlockCtrl().AddCall({this, &NoviceGuideUICtrl::StartGoldenBallUIGuide});
    case WildBallBtn:
        DoToolBtn(page, round.SelfSelectBlockCtrl());
        return round.SelfSelectBlockCtrl().AddCall({this, &NoviceGuideUICtrl::StartSelfSelectUIGuide});
    case GoldenBall:
        return GoldenBallUICtrl::Instance().GuideStart(page.Require("Parent"),
                                                       {this, &NoviceGuideUICtrl::GoldenBallUIClickCall});
    case Completed: return DoCompleted(page);
    default: return;
    }
}

void NoviceGuideUICtrl::DoMatchGuide(const Node& page) {
    // Lets `GoInGame` through again, once for each showing of this page.
    isInGuideGame_ = false;
    TipLoadingUICtrl::Instance().Show();
    FrameScheduler::Instance().Delay(1, scene_.Guard([this, page] {
        TipLoadingUICtrl::Instance().Close();
        MatchingUICtrl::Instance().Show(GuideData());
        const Node content = page.Require("Content");
        content.SetPosition({0, 0});
        // The content starts at scale 0 in the centre, then grows while it moves down to its
        // place.
        content.SetScale(0);
        Tween::Move(content, {0, -630}, 0.4f);
        Tween::Scale(content, 1, 0.4f);
        OnClick(content, "Btn", this, &NoviceGuideUICtrl::GoInGame);
        // The game starts by itself if the player doesn't press the button. Both ways call
        // `GoInGame`.
        FrameScheduler::Instance().Delay(5, scene_.Guard([this] { GoInGame(); }));
        page.Show();
        thisUI_.Show();
    }));
}

void NoviceGuideUICtrl::GoInGame() {
    // Button and delay may both arrive, and the exchange lets only the first one start the game.
    if (std::exchange(isInGuideGame_, true)) return;
    Close();
    MatchingUICtrl::Instance().GameReady(false);
}

void NoviceGuideUICtrl::UpdateBlock(const Node& target, int value) {
    // Kept for `ClickBlock`, whose handler takes no argument.
    blockValue_ = value;
    OnClick(target, "Btn", this, &NoviceGuideUICtrl::ClickBlock);
    target.Require<Image>("Bg")->SetSprite(BingoSkinManager::Instance().GetBlockBg());
    target.Require<Text>("Value")->SetText(NumberExpand::SelfString(value));
}

void NoviceGuideUICtrl::ClickBlock() {
    GameManager::Instance().OutClickBlock(blockValue_);
    // Closed before the contrast starts again, so that a page opened by that call wouldn't be
    // closed along with this one.
    Close();
    GameManager::Instance().GuideStartContrast();
}

void NoviceGuideUICtrl::DoToolBtn(const Node& page, GameProgressBtn& button) {
    // The round stands still while the player looks for the button. Each handler for a press of a
    // tool starts it again.
    GameManager::Instance().GuidePauseContrast();
    button.UpdateParent(page.Require("Parent"));
    // The offset is a point in the button's own space, turned into world space, so the hint keeps
    // its place beside the button wherever the button lies.
    page.Require("GuideClickTip").SetWorldPosition(button.GetNode().WorldTransform()({72, -159}));
}

void NoviceGuideUICtrl::StartGoldenBallUIGuide() {
    GameManager& round = GameManager::Instance();
    // The button must leave the page before `Show` hides the pages, or it would vanish with its
    // borrowed parent.
    round.FourSelectBlockCtrl().ResetParent();
    // Names the same object and method as the call that was added. Left in place, it would bring
    // the guide back at a later press in a real match.
    round.FourSelectBlockCtrl().RemoveCall({this, &NoviceGuideUICtrl::StartGoldenBallUIGuide});
    round.GuideStartContrast();
    Show(NoviceGuideType::GoldenBall);
}

void NoviceGuideUICtrl::GoldenBallUIClickCall() {
    GoldenBallUICtrl::Instance().GuideEnd({this, &NoviceGuideUICtrl::GoldenBallUIClickCall});
}

// Hands the button back and drops the call as the golden ball step does, but opens no further page
// itself.
void NoviceGuideUICtrl::StartSelfSelectUIGuide() {
    GameManager& round = GameManager::Instance();
    round.SelfSelectBlockCtrl().ResetParent();
    round.SelfSelectBlockCtrl().RemoveCall({this, &NoviceGuideUICtrl::StartSelfSelectUIGuide});
    round.GuideStartContrast();
}

void NoviceGuideUICtrl::DoCompleted(const Node& page) {
    // The practice round is ended here, while the last page is on show, and not when its button is
    // pressed.
    GameManager::Instance().PreGameEnd();
    GameManager::Instance().GameEnd();
    const Node content = page.Require("Content");
    content.SetScale(0);
    // Grows a little past full size, to 1.1, and then settles at 1.
    Tween::Scale(content, 1.1f, 0.4f).Then([content] { Tween::Scale(content, 1, 0.2f); });
    OnClick(content, "Btn", this, &NoviceGuideUICtrl::GoRealGame);
}

void NoviceGuideUICtrl::GoRealGame() {
    // Cleared and saved before the match is asked for, so the guide counts as done even when no
    // match comes of it.
    DataManager::Instance().SetNoviceGuide(false);
    DataManager::Instance().SaveData();
    SocialSdk::Instance().RegisterInitCall(&SocialSdk::LogCompletedRegistrationEvent);
    inGuide_ = false;
    GameZone::LogEvent("NoviceGuide");
    Close();

    // The real match is asked for with the same game data that the practice round was built on.
    const auto offer = GameDataListMananger::Instance().GetGuideData();
    if (!offer) return BackHall();
    const auto dealt = [](const MSGBingoData& match) {
        // `Show` tells whether it took the match. The game screen is hidden only then; a refusal
        // leads to the lobby, as do missing game data and a failed request.
        if (MatchingUICtrl::Instance().Show(match))
            GameManager::Instance().HideGameUI();
        else
            BackHall();
    };
    const std::string note = BingoDataClientNoteManager::GetNote(*offer);
    TalvyGameLogin::GetInstance().BingoGameData(offer->id, "", BingoSkinManager::Instance().GetSkinIdx(), note, true,
                                                true, dealt, [](const auto&) { BackHall(); });
}

// Static, so the answers from the server can call it without holding the guide.
void NoviceGuideUICtrl::BackHall() {
    GameZone::Instance().Gameing = false;
    SoundManager::GetInstance().PlayHallBGM(); // the practice round's music is still playing
    HallUICtrl::Instance().Show();
    GameManager::Instance().HideGameUI();
}

} // namespace game
