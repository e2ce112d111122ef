/*
 * Reports prizes to the server and books those it accepts, by telling the store and adding a cash
 * record. A single claim is one report followed by a flying reward. A run of claims keeps its
 * state in one shared object that the callbacks hold: each accepted report adds to the totals and
 * starts the next, and the end closes the spinner, shows the totals and calls the completion.
 */
#include "round/records/PrizeClaims.h"

#include "app/dialogs/TipLoadingUICtrl.h"
#include "app/util/Saturate.h"
#include "lobby/popups/AssetsRewardGetUICtrl.h"
#include "lobby/popups/CashFlyUICtrl.h"
#include "lobby/popups/DiamondFlyUICtrl.h"
#include "player/CashRecordManager.h"
#include "server/TalvyGameLogin.h"

namespace game::PrizeClaims {

namespace {

struct Run {
    std::vector<Prize> prizes;
    Claimed claimed;
    engine::Action completion;
    std::size_t next = 0;
    int cash = 0;
    int diamond = 0;
    bool unanswered = false;
};

void Book(const Prize& prize, const Claimed& claimed) {
    claimed(prize.seqId);
    CashRecordManager::Instance().AddRecord(CashRecordManager::FROM_GameWin, prize.amounts.cashT, prize.amounts.cashF);
}

void Finish(const Run& run) {
    TipLoadingUICtrl::Instance().Close();
    AssetsRewardGetUICtrl::Instance().Show(run.cash, run.diamond, {});
    if (run.completion) run.completion();
}

void CurToComReport(const std::shared_ptr<Run>& run) {
    if (run->next == run->prizes.size()) return Finish(*run);
    const Prize& prize = run->prizes[run->next];
    const AssetAmounts& won = prize.amounts;
    // The references into `prizes` stay valid because the lambda keeps the run alive and the list
    // doesn't change once the run has started.
    const auto answered = [run, &prize, &won](bool accepted) {
        run->unanswered = !accepted;
        if (!accepted) return;
        Book(prize, run->claimed);
        run->cash = SaturatingSum(run->cash, SaturatingSum(won.cashT, won.cashF));
        run->diamond = SaturatingSum(run->diamond, won.diamond);
        ++run->next;
        CurToComReport(run);
    };
    const auto failed = [run] {
        // A failure that follows `answered(false)` sends the same prize again, as `next` hasn't
        // moved. Clearing the flag lets a later failure without that call end the run.
        if (std::exchange(run->unanswered, false))
            CurToComReport(run);
        else
            Finish(*run);
    };
    TalvyGameLogin::GetInstance().RewardReportData(kRoundReward, prize.seqId, won.cashT, won.cashF, won.diamond, 0,
                                                   answered, false, failed);
}

} // namespace

void ClaimOne(const Prize& prize, Claimed claimed) {
    // The prize is copied because the caller's may be a temporary that is gone when the answer
    // comes.
    const auto answered = [prize, claimed = std::move(claimed)](bool accepted) {
        if (!accepted) return;
        Book(prize, claimed);
        // Diamonds take precedence: for 4 diamonds and 5 cash only the diamonds fly, though the
        // cash is booked too.
        if (prize.amounts.diamond > 0) return DiamondFlyUICtrl::Instance().Show(prize.amounts.diamond, {});
        if (const int cash = SaturatingSum(prize.amounts.cashT, prize.amounts.cashF); cash > 0)
            CashFlyUICtrl::Instance().Show(cash, {});
    };
    const AssetAmounts& won = prize.amounts;
    TalvyGameLogin::GetInstance().RewardReportData(kRoundReward, prize.seqId, won.cashT, won.cashF, won.diamond,
                                                   won.exp, answered, true);
}

void ClaimAll(std::vector<Prize> prizes, Claimed claimed, engine::Action completion) {
    TipLoadingUICtrl::Instance().Show();
    CurToComReport(std::make_shared<Run>(Run{std::move(prizes), std::move(claimed), std::move(completion)}));
}

} // namespace game::PrizeClaims
