#pragma once

#include "app/LocalTimeManager.h"
#include "app/SceneSingleton.h"
#include "server/records/MatchRecords.h"

namespace game {

class DaubJudge;
class GameProgressBtn;
struct RoundParts;

/// Drives the main scene: it has the scene put together when that starts, and then runs one bingo round at a time,
/// from readying it to the round-over screen. It lives as long as the scene.
class GameManager : public SceneSingleton<GameManager> {
public:
    enum class GameState {
        Pre,   ///< before the first round
        Ready, ///< the count before a round
        Gameing,
        FullHouse, ///< the finale
        End        ///< until the next round's count
    };

    GameManager();
    ~GameManager() override;

    /// Binds the scene's panels without starting the game. The round's controllers are bound only the first time.
    void Init();
    /// Also after a sign-in to another account.
    void GameStart(bool isReLogin);

    // A round, in this order. The match must have passed its check.
    void SetGameData(const MSGBingoData& bData) { bingoData_ = bData; }
    void PreReady();
    void PreStart();
    /// Stops play; `GameEnd` then ends the round without a result.
    void PreGameEnd();
    void GameEnd() { gameState_ = GameState::End; }
    void HideGameUI() const;

    GameState State() const { return gameState_; }
    void PauseState(bool pause) { isPause_ = pause; }

    /// A board mechanic's bingo; it charges no tool, and counts for nothing once the round is over.
    void OutBingoCall();
    /// Several at once, with no sound or rating.
    void AddMultipleBingoScore(int multipleBingo);

    // For the tutorial.
    void OutClickBlock(int blockValue);
    void GuidePauseContrast();
    void GuideStartContrast();
    GameProgressBtn& FourSelectBlockCtrl();
    GameProgressBtn& SelfSelectBlockCtrl();

    /// Fireworks for three seconds; a call meanwhile changes nothing.
    void ShowLiHua();
    void HideLiHua() const { liHuaGo_.Hide(); }
    void TestCheckGameSkin() { CheckGameSkin(); }

    /// A fixed card and call order, for trying things out.
    static std::vector<int> TestValues();
    static std::vector<int> TestContrast();

private:
    void Start() override;
    void Update() override;
    void CtrlsInit();

    void CheckGameSkin();
    void Ready();
    void BingoStart();
    void GameUpdate(float deltaTime);
    void SecondUpdate();
    void TimeOutEnd(bool scoreZero);
    void ShowRoundOver(int finalScore, bool isFull);
    void CloseRoundDialogs();

    void ClickBlock(int blockValue);
    void ClickPause();
    void BingoCall();
    void NewContrastCall(int value);
    void FullHouseGameEnd();
    void StartFullHouse();
    void FullHouseUICloseCall();

    std::unique_ptr<RoundParts> parts_;
    std::unique_ptr<DaubJudge> judge_;
    engine::Node liHuaGo_;
    MSGBingoData bingoData_;
    GameState gameState_ = GameState::Pre;
    int nowSkinIdx_ = -1;
    bool isPause_ = false;
    UtcTime forceTime_;
};

} // namespace game
