#include "localserver/matches/Matches.h"

#include "localserver/Catalogue.h"
#include "localserver/Database.h"
#include "localserver/Rejection.h"
#include "localserver/matches/Dealer.h"
#include "localserver/money/Wallets.h"
#include "server/records/Json.h"

#include <fmt/format.h>

namespace localserver {
namespace {

constexpr int kRoundExperience = 20;
constexpr int kSettledRecords = 50;
constexpr int kNoLimit = -1;
constexpr std::size_t kMaxNoteBytes = 1024;

Match MatchOf(const SQLite::Statement& row) {
    return game::FromJson<Match>(row.getColumn(0).getString()).value();
}

} // namespace

game::MSGBingoData Matches::Enter(const Viewer& viewer, const game::MSGBingoDataBody& body) {
    if (!body.pkSeqId.empty()) return Load(viewer, body.pkSeqId).AsDealt(viewer);
    Require(body.note.size() <= kMaxNoteBytes, "The entry note is too long.", Code::BadRequest);

    const game::MSGGameData& offer = catalogue::Offer(body.pkId);
    const int id = database_.Find<int>("SELECT coalesce(max(id), 0) + 1 FROM matches").value();
    const Match match{.id = id,
                      .seqId = fmt::format("pk-{}-{}", viewer.now, id),
                      .offerId = offer.id,
                      .skinId = body.skinId,
                      .note = body.note,
                      .startedAt = std::max<Time>(viewer.now, 1), // sent back as 0, it would ask for the detail
                      .deal = dealer_.Next(id, offer.playerCount)};
    Store(viewer, match);
    return match.AsDealt(viewer);
}

void Matches::PayFee(const Viewer& viewer, const std::string& seqId, const Amounts& change) {
    Match match = Load(viewer, seqId);
    const Amounts fee = Amounts::Sum(catalogue::Offer(match.offerId).entryFee);
    // The game chooses how much of a cash fee is paid in bonus cash.
    Require(!change.HasGain() && change.cash + change.bonusCash == -(fee.cash + fee.bonusCash) &&
                change.diamonds == -fee.diamonds && change.experience == 0,
            "That is not this match's entry fee.");
    if (std::exchange(match.feePaid, true)) return;
    wallets_.Move(viewer.user.uid, "entryFee", change, viewer.now);
    Store(viewer, match);
}

game::MSGBingoResultData Matches::Submit(const Viewer& viewer, const game::MSGBingoSubmitBody& body) {
    Match match = Load(viewer, body.pkSeqId);
    if (body.msGameTime != 0 && !match.score) {
        Require(body.pkId == match.offerId && body.msGameTime == match.startedAt,
                "That score belongs to another match.");
        // A daub in the last instant of a call can cost a point or two.
        match.score = std::max(body.score, 0);
        match.scoredAt = viewer.now;
        Store(viewer, match);
    }
    return match.AsResult(viewer);
}

void Matches::Claim(const Viewer& viewer, const std::string& seqId, Amounts claimed) {
    Match match = Load(viewer, seqId);
    Require(match.score.has_value(), "That match has no score yet.");
    const auto record = match.AsRecord(viewer);
    const Amounts prize = Amounts::Sum(record.rewards);
    const auto experience = std::exchange(claimed.experience, 0);
    Require(experience == 0 || experience == kRoundExperience, "That is not a round's experience.");
    Require(claimed == Amounts{} || claimed == prize, "You haven't won that prize.");

    // A match can complete between the score and its report. A prize that wasn't asked for stays open.
    Amounts due;
    if (record.completed && claimed == prize && !std::exchange(match.settled, true)) due = prize;
    if (experience != 0 && !std::exchange(match.experienceGiven, true)) due.experience = experience;
    wallets_.Move(viewer.user.uid, "RoundReward", due, viewer.now);
    Store(viewer, match);
}

std::vector<game::MSGBingoResultData> Matches::Refresh(const Viewer& viewer, const game::MSGRefreshResultsBody& body) {
    std::vector<game::MSGBingoResultData> results;
    for (const game::MSGRefreshResult& asked : body.pkSessions)
        if (const auto match = Find(viewer, asked.pkSeqId)) results.push_back(match->AsResult(viewer));
    return results;
}

game::MSGBingoGameRecordDatas Matches::Records(const Viewer& viewer) {
    return {.notAwardedList = List(viewer, false, kNoLimit), .awardedList = List(viewer, true, kSettledRecords)};
}

std::optional<Match> Matches::Find(const Viewer& viewer, const std::string& seqId) {
    auto row = database_.Query("SELECT record FROM matches WHERE uid = ? AND seq_id = ?", viewer.user.uid, seqId);
    if (!row.executeStep()) return std::nullopt;
    return MatchOf(row);
}

Match Matches::Load(const Viewer& viewer, const std::string& seqId) {
    auto match = Find(viewer, seqId);
    Require(match.has_value(), "There is no such match.", Code::NotFound);
    return std::move(*match);
}

void Matches::Store(const Viewer& viewer, const Match& match) {
    database_.Run("REPLACE INTO matches (id, uid, seq_id, scored, settled, record) VALUES (?, ?, ?, ?, ?, ?)", match.id,
                  viewer.user.uid, match.seqId, match.score.has_value(), match.settled, game::ToJson(match));
}

std::vector<game::MSGBingoGameRecordData> Matches::List(const Viewer& viewer, bool settled, int limit) {
    std::vector<game::MSGBingoGameRecordData> records;
    auto row = database_.Query("SELECT record FROM matches WHERE uid = ? AND scored AND settled = ? "
                               "ORDER BY id DESC LIMIT ?",
                               viewer.user.uid, settled, limit);
    while (row.executeStep()) records.push_back(MatchOf(row).AsRecord(viewer));
    return records;
}

} // namespace localserver
