#pragma once

// A stand-in for the game server and the event host, with play money and simulated opponents, so that the game is
// playable with no set-up. It needs no socket: Listener puts it on one, and tests call Handle directly. The program
// owns it. Any thread may call it; requests run one at a time, each as one transaction.

#include "localserver/Exchange.h"
#include "localserver/Time.h"
#include "localserver/matches/Deal.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace localserver {

class Endpoints;

struct Options {
    std::filesystem::path dataDir;
    /// Called once for each request, on the thread that handles it.
    std::function<Time()> clock;
    /// Decides cards, calls and opponents; never tokens or salts.
    std::uint64_t seed = 0;
    std::string uploadAccount;
    std::string uploadToken;
};

class LocalServer {
public:
    /// Throws when the data folder can't be used.
    explicit LocalServer(Options options);
    ~LocalServer();

    /// Never throws. A request that is refused gets an envelope with an error code, and changes nothing.
    Response Handle(const Request& request);

    /// Chooses the next new match; several calls queue up. What the deal leaves empty is dealt as usual.
    void DealNext(Deal deal);

private:
    std::mutex mutex_;
    std::unique_ptr<Endpoints> endpoints_;
};

} // namespace localserver
