#include "localserver/matches/Match.h"

#include "localserver/Catalogue.h"
#include "localserver/matches/Dealer.h"
#include "localserver/pictures/Pictures.h"

#include <algorithm>
#include <limits>

namespace localserver {
namespace {

using game::MSGPlayer;

// Far below the accounts' ids.
constexpr int kFirstOpponentUid = 1001;
constexpr int kFirstResultId = 7'000'000;

Time SecondsSinceScore(const Match& match, Time now) {
    // A clock that was set back must not reopen a settled match.
    if (match.settled) return std::numeric_limits<Time>::max();
    return match.score ? std::max<Time>(0, now - match.scoredAt) / 1000 : 0;
}

/// A face that nobody in the match has yet, the opponent's usual one if possible.
std::string ChooseFace(const Opponent& opponent, std::vector<std::string>& taken) {
    auto number = static_cast<std::size_t>(Dealer::RegularNumber(opponent.name));
    for (auto tries = taken.size(); tries > 0 && std::ranges::count(taken, Pictures::Portrait(number)) > 0; --tries)
        ++number;
    return taken.emplace_back(Pictures::Portrait(number));
}

/// The viewer, then everybody who has joined.
std::vector<MSGPlayer> Players(const Match& match, const Viewer& viewer) {
    std::vector<MSGPlayer> players{{.avatar = viewer.user.avatar,
                                    .name = viewer.user.name,
                                    .uid = viewer.user.uid,
                                    .score = match.score.value_or(0),
                                    .skinId = match.skinId,
                                    .note = match.note,
                                    .playing = !match.score}};
    const Time seconds = SecondsSinceScore(match, viewer.now);
    std::vector<std::string> faces;
    int uid = kFirstOpponentUid;
    for (const Opponent& opponent : match.deal.opponents) {
        const bool playing = !match.score || seconds < opponent.finishesAfterSeconds;
        MSGPlayer player{.avatar = Pictures::Address(ChooseFace(opponent, faces), viewer.origin),
                         .name = opponent.name,
                         .uid = uid++,
                         .score = playing ? 0 : opponent.score,
                         .skinId = opponent.skinId,
                         .playing = playing};
        if (seconds >= opponent.joinsAfterSeconds) players.push_back(std::move(player));
    }
    return players;
}

} // namespace

game::MSGBingoData Match::AsDealt(const Viewer& viewer) const {
    return {.msgGameData = catalogue::Offer(offerId),
            .bingoCheckNumbers = deal.calls,
            .bingoSourceNumbers = deal.card,
            .pkUserList = Players(*this, viewer),
            .msGameTime = startedAt,
            .pkSeqId = seqId,
            .ready = true};
}

game::MSGBingoResultData Match::AsResult(const Viewer& viewer) const {
    const game::MSGGameData& offer = catalogue::Offer(offerId);
    auto players = Players(*this, viewer);
    // Stable, so that the player wins a tie.
    std::ranges::stable_sort(players, {},
                             [](const MSGPlayer& p) { return std::pair(p.playing, -std::int64_t{p.score}); });
    const auto finished = static_cast<int>(std::ranges::count(players, false, &MSGPlayer::playing));
    for (int i = 0; i < std::ssize(players); ++i) players[i].rank = i + 1;
    if (finished == offer.playerCount)
        for (const game::MSGReward& prize : offer.rewardDatas) players.at(prize.rank - 1).rewards = prize.rewards;

    const auto listed = static_cast<int>(players.size());
    const Time time = score ? scoredAt : startedAt;
    return {.pkPlayerCount = offer.playerCount,
            .nowPKListCount = listed,
            .nowCompletedPKCount = finished,
            .resultId = std::to_string(kFirstResultId + id),
            .pkId = offerId,
            .pkSeqId = seqId,
            .createTime = time,
            .createDate = DateText(time),
            .rankList = std::move(players)};
}

game::MSGBingoGameRecordData Match::AsRecord(const Viewer& viewer) const {
    const auto result = AsResult(viewer);
    const MSGPlayer& own = *std::ranges::find(result.rankList, viewer.user.uid, &MSGPlayer::uid);
    return {.id = id,
            .createTime = result.createTime,
            .createDate = result.createDate,
            .pkScore = own.score,
            .pkResult = std::to_string(own.rank),
            .skinId = skinId,
            .pkSeqId = seqId,
            .pkId = offerId,
            .completed = result.nowCompletedPKCount == result.pkPlayerCount,
            .rewards = own.rewards,
            .uid = own.uid,
            .userName = own.name,
            .avatar = own.avatar,
            .note = note};
}

} // namespace localserver
