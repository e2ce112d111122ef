#pragma once

#include "localserver/matches/Deal.h"
#include "player/MSGCmnGameData.h"
#include "support/GameTest.h"

/// A `GameTest` for a player who is past the tutorial, with the moves that many tests need.
class PlayerTest : public GameTest {
public:
    using Numbers = std::vector<int>;

    /// Column by column:  1 16 31 46 61
    ///                    2 17 32 47 62
    ///                    3 18  . 48 63
    ///                    4 19 34 49 64
    ///                    5 20 35 50 65
    static Numbers PlainCard();

    /// Starts the game, the first time on `save`, and waits for the main scene, with whatever pops up there.
    void StartInMainScene(Where where = Where::current());
    /// The same, and then closes the pop-ups.
    void StartInLobby(Where where = Where::current());
    /// Those that come after sign-in; it claims none of their rewards.
    void ClosePopups(Where where = Where::current());

    /// Taps what each page of the tutorial points at, up to the last page, whose button is left to the caller.
    void FollowTutorial(Where where = Where::current());

    /// From the lobby: has the server deal this match, and waits until the first number may be daubed. Calls that
    /// are not on the card are added to a short list.
    void StartRound(Numbers calls, Numbers card = PlainCard(), Where where = Where::current());
    /// From match-making: closes the skin's introduction, if it comes, and waits until the round runs.
    void AwaitPlay(Where where = Where::current());
    /// Waits until the ball with this number has arrived.
    void AwaitCall(int number, Where where = Where::current());
    /// Taps the cell that shows the number.
    void Daub(int number, Where where = Where::current());
    /// Waits for each call in turn and daubs it at once.
    void DaubCalls(const Numbers& numbers, Where where = Where::current());
    /// The numbers that the card still shows, row by row.
    Numbers Undaubed(Where where = Where::current());
    /// Daubs every call at once and uses every tool and multiplier, until the card is full or the round is over.
    void PlayWell(Where where = Where::current());
    /// The round's shown score, once it has caught up; this lets a second and a half pass.
    int SettledScore(Where where = Where::current());

    game::MSGCmnGameData save{.noviceGuide = false};
    /// Those of the matches that `StartRound` deals; with none, the server chooses.
    std::vector<localserver::Opponent> opponents;

private:
    bool saveGiven_ = false;
};
