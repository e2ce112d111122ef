#include "endurance/EnduranceTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

/// What a run of the game has seen confirmed.
struct Progress {
    int wins = 0;
    int diamonds = 0;
};

class Outage : public EnduranceTest {
protected:
    static constexpr int kFee = 10;

    void StartAndExpect(const Progress& progress) {
        StartInLobby();
        EXPECT_GE(Preferences().GetInt("wins"), progress.wins);
        EXPECT_GE(Diamonds(), progress.diamonds);
    }

    /// In a process of its own, until that is killed.
    [[noreturn]] void WinForEver(Progress progress, int pipe) {
        try {
            StartAndExpect(progress);
            while (!HasFailure()) {
                // The fee of the match that is cut short may go.
                progress.diamonds = Diamonds() - kFee;
                if (write(pipe, &progress, sizeof progress) < 0) break;
                WinAMatch();
                ReachAndTap("RoundCollectBtn");
                Reach(kPlay);
                Preferences().SetInt("wins", ++progress.wins);
            }
        } catch (const testing::AssertionException&) { // already reported
        }
        std::fflush(stdout);
        _exit(EXIT_FAILURE);
    }
};

} // namespace

TEST_F(Outage, TheGameCarriesOnWhenTheServerReturnsAndThePrizeCountsOnce) {
    StartInLobby();
    Quit();
    network.LoseRequests("");
    Start();
    Wait(20);
    EXPECT_FALSE(Visible("Hall"));
    network.Release();
    Reach(kPlay);
    const int diamonds = Diamonds();

    // The server goes on acting, but nothing of it is heard: the worse half of an outage.
    Finish(1);
    StartRound({1, 2});
    network.LoseReplies("");
    DaubCalls({1, 2});
    EndNow();
    std::string score = TextOf("FinalScore");
    std::erase(score, ',');
    Tap("SubmitBtn");
    for (int attempt = 0; attempt < 3; ++attempt) TapWhenReady("CmnTipUI/OKBtn");
    network.Release();
    ReachAndTap("RoundCollectBtn");
    Reach(kPlay);

    Restart();
    ReachAndTap("Bottom/Result/Defult");
    EXPECT_EQ(Diamonds(), diamonds - kFee + 30);
    Wait(0.5);
    EXPECT_THAT(Texts("Hall/Result"), testing::Contains(score).Times(1));
}

TEST_F(Outage, KilledAtAnyMomentTheGameLosesNothingThatWasConfirmed) {
    Progress progress;
    for (int life = 0; life < Setting("KESTROVA_KILLS", 8); ++life) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) WinForEver(progress, ends[1]);
        close(ends[1]);

        // Some die while they start, the others after a win or two.
        const auto hear = [&] { return read(ends[0], &progress, sizeof progress) > 0; };
        for (int reports = life % 4; reports > 0; --reports) hear();
        usleep(monkey.Roll(120'000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (hear()) {
        }
        close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "Life " << life << " ended by itself";
        ShiftClock(600);
        ++options.seed;
    }
    EXPECT_GT(progress.wins, 0);
    StartAndExpect(progress);
}
