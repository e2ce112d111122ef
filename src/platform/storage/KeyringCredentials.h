#pragma once

#include "platform/Worker.h"
#include "platform/storage/MemoryCredentials.h"

#include <chrono>
#include <future>

namespace platform {

/// Secrets in the desktop's keyring, through libsecret. They are fetched in the background at the start and written
/// in the background; with no keyring they stay in memory.
class KeyringCredentials : public MemoryCredentials {
public:
    /// `owner` tells this data folder's secrets from those of others.
    explicit KeyringCredentials(std::string owner);
    ~KeyringCredentials() override;

    std::optional<std::string> Read(const std::string& key) override;
    void Write(const std::string& key, const std::string& secret) override;
    void Delete(const std::string& key) override;

private:
    class Keyring;
    using Secrets = std::map<std::string, std::string>;

    std::unique_ptr<Keyring> keyring_;
    std::promise<Secrets> fetching_;
    std::shared_future<Secrets> fetched_ = fetching_.get_future();
    std::chrono::steady_clock::time_point giveUpAt_;
    std::optional<Worker> worker_;
};

} // namespace platform
