#pragma once

#include "server/records/RequestRecords.h"
#include "server/transport/RequestSender.h"

#include <list>

namespace game {

/// Fetches and stores the saved game. Uploads go out one at a time, in the order made, so that an older one which is
/// posted again can never overwrite a newer. A part of `TalvyGameLogin`.
class SavedGameRequests {
public:
    /// As the game ends, it waits for the uploads under way and sends those that wait behind them.
    explicit SavedGameRequests(const MSGCommonParam& common);

    /// The reply is an `MSGCmnGameDataBack`.
    void GetUserData(ReplyCall call);
    /// `call` runs after any reply, whatever its code.
    void UpdateUserData(std::string data, engine::Action call);
    /// The same, for a caller who wants to read the reply.
    void UpdateUserDataPost(std::string data, ReplyCall call);

private:
    struct Upload {
        std::string json;
        ReplyCall call;
    };

    void PostOldest();

    const MSGCommonParam& common_;
    std::list<Upload> uploads_; // the first is under way
};

} // namespace game
