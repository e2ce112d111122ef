#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Process.h"

namespace game {

struct MSGUserData;

/// Brings the main scene in line with the account that has just signed in. For another account than before, it loads
/// all of that account's data behind the updating overlay and starts the game anew.
class AccountSwitch : public engine::Singleton<AccountSwitch> {
public:
    void SignedIn(int oldUserId, const MSGUserData& data);

private:
    void GetBaseData();
    void GetUserGameData();
    void SaveLoaded();
    void DataItemCompleted();
    void SetDataCompleted();

    void SaveFailed(const std::string& message);
    void TryAgainOnceRead();
    void WatchProgress();

    int nowData_ = 0;
    engine::Lifetime running_;
};

} // namespace game
