#pragma once

// The rules of a match from its request to its prize. The game posts again whatever got no answer, so the fee, the
// score, the experience and the prize each count once, and a repeat succeeds without effect. LocalServer owns it.

#include "localserver/matches/Match.h"
#include "localserver/money/Amounts.h"
#include "server/records/RequestRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace localserver {

class Database;
class Dealer;
class Wallets;

class Matches {
public:
    Matches(Database& database, Wallets& wallets, Dealer& dealer)
        : database_(database), wallets_(wallets), dealer_(dealer) {}

    /// Deals a new match or fetches one again. It asks for no fee: videos and the tutorial's match report none.
    game::MSGBingoData Enter(const Viewer& viewer, const game::MSGBingoDataBody& body);
    void PayFee(const Viewer& viewer, const std::string& seqId, const Amounts& change);
    /// Takes the score, unless there is one already or the body only asks for the detail.
    game::MSGBingoResultData Submit(const Viewer& viewer, const game::MSGBingoSubmitBody& body);
    /// A round's experience, its prize, both, or word that there was no prize.
    void Claim(const Viewer& viewer, const std::string& seqId, Amounts claimed);

    /// Leaves out the matches that it doesn't know.
    std::vector<game::MSGBingoResultData> Refresh(const Viewer& viewer, const game::MSGRefreshResultsBody& body);
    /// The matches that have a score, newest first: all that are open and the latest settled ones.
    game::MSGBingoGameRecordDatas Records(const Viewer& viewer);

private:
    std::optional<Match> Find(const Viewer& viewer, const std::string& seqId);
    Match Load(const Viewer& viewer, const std::string& seqId);
    void Store(const Viewer& viewer, const Match& match);
    std::vector<game::MSGBingoGameRecordData> List(const Viewer& viewer, bool settled, int limit);

    Database& database_;
    Wallets& wallets_;
    Dealer& dealer_;
};

} // namespace localserver
