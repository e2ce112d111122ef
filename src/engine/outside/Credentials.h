#pragma once

#include "engine/core/Service.h"

#include <optional>
#include <string>

namespace engine {

/// The system's store for secrets, as far as they belong to this data folder. Nothing given to it reaches a file of
/// the game's.
class Credentials : public Service<Credentials> {
public:
    virtual ~Credentials() = default;

    virtual std::optional<std::string> Read(const std::string& key) = 0;
    virtual void Write(const std::string& key, const std::string& secret) = 0;
    virtual void Delete(const std::string& key) = 0;
};

} // namespace engine
