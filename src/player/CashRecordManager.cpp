/*
 * Keeps the list of cash movements that the player can look through. Init empties it and asks the
 * server for its records, while AddRecord and AddPayment put new rows at the front as the game
 * goes on. Server types are turned into label texts by GetRecordType, but rows added by the game
 * use the given text as it is.
 */
#include "player/CashRecordManager.h"

#include "app/LocalTimeManager.h"
#include "app/text/NumberExpand.h"
#include "app/text/StringUtils.h"
#include "app/util/Saturate.h"
#include "server/TalvyGameCode.h"
#include "server/TalvyGameLogin.h"

namespace game {

namespace {

struct Label {
    std::string_view type;
    const char* text;
    bool anywhere = false; ///< the type may be only a part of the server's
};

using Records = CashRecordManager;
// The first match wins, so order matters. Types must be in lower case, since they are compared
// with the lowered server type: "DailyVipSigned_3" contains "dailyvipsigned_" and gets the
// FROM_DailyVip text.
constexpr Label kLabels[] = {
    {"dailysign", Records::FROM_DailyReward},
    {"roundreward", Records::FROM_GameWin},
    {"challenge", Records::FROM_Challenge},
    {"entryfee", Records::FROM_EntryFee},
    {Records::kStoreCash, Records::FROM_CmnStore},
    {Records::kStoreSpecialOffer, Records::FROM_SpecialOffer},
    {Records::kStoreLastChanceOffer, Records::FROM_LastChanceOffer},
    {Records::kStoreTimeSpecialOffer, Records::FROM_TimeSpecialOffer},
    {Records::kStoreStarterPacker, Records::FROM_StarterPacker},
    {"dailyvipsigned_", Records::FROM_DailyVip, true},
    {"redeem", Records::FROM_Withdraw, true},
};

CashRecordInfo RowOf(const MSGBingoCashRecordData& movement) {
    // The amount is formatted without its sign and the minus is put in front afterwards, so -250
    // becomes a minus followed by the text for 250.
    const std::string amount = NumberExpand::ToCash(Saturate(std::abs(std::int64_t{movement.income})), true);
    return {Records::GetRecordType(movement.type), LocalTimeManager::GetYearToSecond(movement.createTime),
            (movement.income < 0 ? "-" : "") + amount};
}

} // namespace

std::string CashRecordManager::GetRecordType(const std::string& type) {
    const std::string lower = StringUtils::ToLower(type);
    for (const Label& label : kLabels)
        if (label.anywhere ? lower.find(label.type) != std::string::npos : lower == label.type) return label.text;
    // An unknown type is shown just as the server sent it, with its capitals.
    return type;
}

void CashRecordManager::Init(engine::Action call) {
    recordData_.clear();
    TalvyGameLogin::Instance().BingoCashRecord([this, call](const std::string& text) {
        TakeReply(text);
        // The callback runs even when the reply couldn't be read, so the caller isn't left
        // waiting; the server then adds no rows.
        if (call) call();
    });
}

void CashRecordManager::TakeReply(const std::string& text) {
    const auto data = TalvyGameCode::Payload<MSGBingoCashRecordDatas>(text, true);
    if (!data) return;
    auto place = recordData_.begin();
    // Inserting can invalidate iterators, so the place is taken anew from each result. Stepping
    // past the new row keeps the server's order.
    for (const auto& movement : data->cashList) place = recordData_.insert(place, RowOf(movement)) + 1;
}

void CashRecordManager::RegisterValueChangeCall(const engine::Delegate<>& call, bool invoke) {
    dataChangeCall_.Add(call);
    if (invoke) call();
}

// Amounts of zero or less add no row. With 100 and 50 the row for 50 ends up on top, and
// UpdateData runs once for both.
void CashRecordManager::AddRecord(const std::string& from, int cashT, int cashF) {
    if (cashT > 0) AddRow(from, '+', cashT);
    if (cashF > 0) AddRow(from, '+', cashF);
    if (cashT > 0 || cashF > 0) UpdateData();
}

void CashRecordManager::AddPayment(const std::string& from, int cents) {
    AddRow(from, '-', cents);
    UpdateData();
}

void CashRecordManager::AddRow(const std::string& from, char sign, int cents) {
    recordData_.insert(recordData_.begin(),
                       {from, LocalTimeManager::GetYearToSecond(), sign + NumberExpand::ToCash(cents, true)});
    // The newest row is at the front, so the one dropped beyond MAX is the last.
    if (recordData_.size() > MAX) recordData_.pop_back();
}

} // namespace game
