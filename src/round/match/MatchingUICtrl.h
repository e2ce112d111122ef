#pragma once

#include "app/widgets/RowPool.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Process.h"
#include "server/records/MatchRecords.h"

#include <deque>
#include <set>

namespace game {

/// The way into every round: the other players appear one by one within four seconds, and then the round is readied
/// and started.
class MatchingUICtrl : public engine::Singleton<MatchingUICtrl> {
public:
    /// Whether the match has the player in it; if not, the player is told. The server layer checks card and calls.
    static bool CheckPlayable(const MSGBingoData& match);

    void Init(const engine::Node& panel);
    /// False, with only a message shown, for a match that can't be played.
    bool Show(MSGBingoData bingoData);
    /// Readies the round, and starts it after half a second or one frame.
    void GameReady(bool delayGo);
    void Close() const { Visible(false); }
    void Visible(bool visible) const { thisUI_.SetActive(visible); }

private:
    void TakeMatch(MSGBingoData bingoData);
    void StartEarthMove() const;
    void RandomShowTime();
    void Update();
    void CheckShow();
    void CreatePlayer(const MSGPlayer& player);
    void UpdatePlayerCount() const;
    void AllShown();
    void PostBingoData();
    void GoGame();

    engine::Node thisUI_;
    engine::Node middle_;
    RowPool<> otherPlayers_;
    std::vector<engine::Vec2> freeSpots_;
    MSGBingoData thisBingoData_; // without the own player
    std::set<int> hasShowPlayersId_;
    std::deque<float> showPlayerTimes_;
    float showPlayTimeTotalPass_ = 0;
    engine::Lifetime showing_;
};

} // namespace game
