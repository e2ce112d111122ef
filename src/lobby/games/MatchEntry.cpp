/*
 * Turns an offer into a match on screen by a chain of server calls. Both ways in build a note and
 * go through Request, which passes on only a playable match. A paid entry then reports the fee and
 * waits for the answer before it records the payment and opens match-making. An entry by video has
 * no fee to report and opens it directly.
 */
#include "lobby/games/MatchEntry.h"

#include "app/GameZone.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/dialogs/TipLoadingUICtrl.h"
#include "lobby/HallUICtrl.h"
#include "lobby/daily/ChallengeManager.h"
#include "lobby/games/OfferTerms.h"
#include "player/CashRecordManager.h"
#include "player/UserInfo.h"
#include "round/match/BingoDataClientNoteManager.h"
#include "round/match/MatchingUICtrl.h"
#include "round/skins/BingoSkinManager.h"
#include "server/TalvyGameLogin.h"

namespace game::MatchEntry {

namespace {

void Fail(const std::string& text) {
    TipLoadingUICtrl::Instance().Close();
    // After a rejection the server's own message is up, and `text` is the raw reply.
    if (!TipCmnUICtrl::Instance().IsShowing()) TipCmnUICtrl::Instance().Show(text);
}

/// `call` gets only a match that can be played, so that no fee is paid for any other.
void Request(const MSGGameData& offer, const std::string& note, bool closeLoading,
             const MatchRequests::MatchCall& call) {
    const auto check = [call](const MSGBingoData& match) {
        // An unplayable match ends the chain here: the loading tip is closed and `call` never
        // runs.
        if (MatchingUICtrl::CheckPlayable(match)) return call(match);
        TipLoadingUICtrl::Instance().Close();
    };
    const int skin = BingoSkinManager::Instance().GetSkinIdx();
    TalvyGameLogin::Instance().BingoGameData(offer.id, "", skin, note, true, closeLoading, check, Fail);
}

void RecordPayment(UserInfo::CashParts cash) {
    // The challenge counts the two cash parts as one sum, while the records keep them apart. Parts
    // of 200 and 100 cents add 300 to the challenge and make two records; a part of 0 makes none.
    ChallengeManager::Instance().SpendEntryFeeCash(cash.cashTCost + cash.cashFCost);
    for (const int cents : {cash.cashTCost, cash.cashFCost})
        if (cents > 0) CashRecordManager::Instance().AddEntryFessRecord(cents);
    HallUICtrl::Instance().UpdateAssets();
}

void Pay(const MSGBingoData& match, UserInfo::CashParts cash, int diamond) {
    const auto reported = [match, cash](bool success) {
        TipLoadingUICtrl::Instance().Close();
        // A failed report leaves the local records untouched and the match unopened.
        if (!success) return;
        RecordPayment(cash);
        MatchingUICtrl::Instance().Show(match);
    };
    // Costs go out as negative changes: a fee of 200 cents and 30 diamonds is sent as -200 and
    // -30.
    TalvyGameLogin::Instance().RewardReportData("entryFee", match.pkSeqId, -cash.cashTCost, -cash.cashFCost, -diamond,
                                                0, reported, true);
}

} // namespace

void StartPaid(const MSGGameData& offer) {
    const EntryFee fee = EntryFee::Of(offer);
    // The split is worked out once and carried along, so that the note, the report and the records
    // all name the same parts.
    const UserInfo::CashParts cash = UserInfo::Instance().CashCost(fee.cash);
    const std::string note =
        fee.cash != 0 ? BingoDataClientNoteManager::GetNote_EntryFeeCash(cash.cashTCost, cash.cashFCost, fee.diamond)
                      : BingoDataClientNoteManager::GetNote(offer);
    // The loading tip is left up after the match arrives, because Pay still has a call to make and
    // closes it when that is answered.
    Request(offer, note, false, [=](const MSGBingoData& match) { Pay(match, cash, fee.diamond); });
}

void StartByVideo(const MSGGameData& offer, engine::Action entered) {
    const std::string note = BingoDataClientNoteManager::GetNote(offer);
    Request(offer, note, true, [entered = std::move(entered)](const MSGBingoData& match) {
        // `entered` starts the row's cooldown, so a match that is not taken must not run it.
        if (MatchingUICtrl::Instance().Show(match)) entered();
    });
}

} // namespace game::MatchEntry
