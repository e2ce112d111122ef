#pragma once

#include "engine/core/Event.h"
#include "engine/core/OneShot.h"
#include "engine/core/Process.h"

#include <string>
#include <vector>

namespace game {

/// One row of the cash history, ready to show.
struct CashRecordInfo {
    std::string From;
    std::string Time;
    std::string Value;
};

/// The cash history, newest first: the server's rows, and on top of them whatever the game has spent or won since.
class CashRecordManager : public engine::Singleton<CashRecordManager> {
public:
    /// Beyond this many rows, each new one pushes the oldest out.
    static constexpr std::size_t MAX = 30;

    static constexpr auto FROM_DailyReward = "Daily Reward";
    static constexpr auto FROM_GameWin = "You Win";
    static constexpr auto FROM_CmnStore = "Store";
    static constexpr auto FROM_SpecialOffer = "Special Offer";
    static constexpr auto FROM_LastChanceOffer = "Last Chance Offer";
    static constexpr auto FROM_TimeSpecialOffer = "Time Special Offer";
    static constexpr auto FROM_StarterPacker = "Starter Packer";
    static constexpr auto FROM_DailyVip = "Daily Vip";
    static constexpr auto FROM_Withdraw = "Withdraw";
    static constexpr auto FROM_Challenge = "Challenge";
    static constexpr auto FROM_EntryFee = "Entry Fee";

    /// The types under which purchases are reported.
    static constexpr auto kStoreCash = "store_cash";
    static constexpr auto kStoreSpecialOffer = "store_specialoffer";
    static constexpr auto kStoreLastChanceOffer = "store_lastchanceoffer";
    static constexpr auto kStoreTimeSpecialOffer = "store_timespecialoffer";
    static constexpr auto kStoreStarterPacker = "store_starterpacker";

    /// The label of a server's type of movement; one that has none shows as it came.
    static std::string GetRecordType(const std::string& type);

    /// Replaces the list with the server's. `call` runs after any reply.
    void Init(engine::Action call);
    const std::vector<CashRecordInfo>& GetData() const { return recordData_; }

    void RegisterValueChangeCall(const engine::Delegate<>& call, bool invoke);
    void RemoveValueChangeCall(const engine::Delegate<>& call) { dataChangeCall_.Remove(call); }
    /// Tells the listeners.
    void UpdateData() const { dataChangeCall_(); }

    /// Money coming in, in cents: a row for the cash and one for the bonus cash, where there is any.
    void AddRecord(const std::string& from, int cashT, int cashF);
    void AddWithdrawRecord(int cashT) { AddPayment(FROM_Withdraw, cashT); }
    void AddEntryFessRecord(int cash) { AddPayment(FROM_EntryFee, cash); }

private:
    void TakeReply(const std::string& text);
    void AddPayment(const std::string& from, int cents);
    void AddRow(const std::string& from, char sign, int cents);

    std::vector<CashRecordInfo> recordData_;
    engine::Event<> dataChangeCall_;
};

} // namespace game
