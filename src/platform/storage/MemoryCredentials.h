#pragma once

#include "engine/outside/Credentials.h"

#include <map>

namespace platform {

/// Secrets that last for as long as this object: the stand-in where there is no keyring.
class MemoryCredentials : public engine::Credentials {
public:
    std::optional<std::string> Read(const std::string& key) override {
        const auto found = secrets_.find(key);
        return found == secrets_.end() ? std::nullopt : found->second;
    }
    void Write(const std::string& key, const std::string& secret) override { secrets_[key] = secret; }
    void Delete(const std::string& key) override { secrets_[key].reset(); }

protected:
    /// Whether the key has been written or deleted.
    bool Knows(const std::string& key) const { return secrets_.contains(key); }

private:
    std::map<std::string, std::optional<std::string>> secrets_;
};

} // namespace platform
