#include "localserver/money/Wallets.h"

#include "localserver/Database.h"
#include "localserver/Rejection.h"

#include <algorithm>
#include <cctype>

namespace localserver {
namespace {

// Low enough for the game to add cash and bonus cash in 32 bits.
constexpr std::int64_t kMaxBalance = 1'000'000'000;
constexpr int kHistoryRows = 100;

constexpr std::string_view kGrantTypes[] = {"dailysign",           "storediamond",
                                            "challenge",           "levelup",
                                            "welcomeback",         "regression",
                                            "seevideoad",          "store_cash",
                                            "store_specialoffer",  "store_lastchanceoffer",
                                            "store_starterpacker", "store_timespecialoffer"};

bool IsGrantType(std::string type) {
    std::ranges::transform(type, type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool vipDay = !type.empty() && type.back() >= '1' && type.back() <= '7' &&
                        type.substr(0, type.size() - 1) == "dailyvipsigned_";
    return vipDay || std::ranges::count(kGrantTypes, type) > 0;
}

} // namespace

void Wallets::Move(int uid, const std::string& type, const Amounts& change, Time now) {
    for (const auto& [unit, member] : kCurrencies) {
        const std::int64_t amount = change.*member;
        if (amount == 0) continue;
        const std::int64_t balance = Balance(uid, unit) + amount;
        Require(balance >= 0, "Your balance is too low.");
        Require(balance <= kMaxBalance, "Your wallet can't hold that much.");
        database_.Run("INSERT INTO movements (uid, time, type, unit, amount) VALUES (?, ?, ?, ?, ?)", uid, now, type,
                      unit, amount);
    }
}

void Wallets::Grant(int uid, const std::string& type, const std::string& order, const Amounts& reward, Time now) {
    Require(IsGrantType(type), "There is no such reward.", Code::BadRequest);
    Require(!reward.HasLoss(), "A reward can't take anything away.", Code::BadRequest);
    if (order.empty() || database_.Run("INSERT OR IGNORE INTO orders VALUES (?, ?, ?)", uid, type, order) > 0)
        Move(uid, type, reward, now);
}

std::vector<game::MSGUnit> Wallets::Assets(int uid) {
    std::vector<game::MSGUnit> assets;
    for (const Currency& currency : kCurrencies) assets.push_back({currency.unit, Balance(uid, currency.unit)});
    return assets;
}

game::MSGBingoCashRecordDatas Wallets::CashHistory(int uid) {
    game::MSGBingoCashRecordDatas history;
    auto row = database_.Query(
        "SELECT id, time, type, unit, amount FROM movements WHERE uid = ? AND unit IN (?, ?) ORDER BY id DESC LIMIT ?",
        uid, game::units::kDollar, game::units::kBonusCash, kHistoryRows);
    while (row.executeStep()) {
        const Time time = row.getColumn(1).getInt64();
        history.cashList.push_back({.createTime = time,
                                    .id = row.getColumn(0).getInt(),
                                    .uid = uid,
                                    .type = row.getColumn(2).getString(),
                                    .incomeUnit = row.getColumn(3).getString(),
                                    .income = row.getColumn(4).getInt(),
                                    .timestamp = time,
                                    .today = DateText(time),
                                    .updateTime = time});
    }
    return history;
}

int Wallets::Balance(int uid, const char* unit) {
    return database_.Find<int>("SELECT coalesce(sum(amount), 0) FROM movements WHERE uid = ? AND unit = ?", uid, unit)
        .value();
}

} // namespace localserver
