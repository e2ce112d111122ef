#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"

#include <string>
#include <string_view>

namespace engine {

/// Calls into the host application by name, and its messages back to the game.
class NativeBridge : public Service<NativeBridge> {
public:
    virtual ~NativeBridge() = default;

    /// False when the host has no such method. Never blocks.
    virtual bool Call(std::string_view method) = 0;
    /// Called by the engine once a frame; raises `received`.
    virtual void Poll() = 0;

    /// The message's name and its argument.
    Event<const std::string&, const std::string&> received;
};

} // namespace engine
