/*
 * An interface for starting and stopping the device's position readings, and for asking how they
 * stand and what the last one was.
 */
#pragma once

#include "engine/core/Service.h"

namespace engine {

/// Where the device is.
class Location : public Service<Location> {
public:
    enum class Status { Stopped, Starting, Running, Failed };

    // Longitude comes first, so the order matters in an initialiser list.
    struct Position {
        float longitude = 0;
        float latitude = 0;
    };

    virtual ~Location() = default;

    virtual bool EnabledByUser() const = 0;
    virtual void Start(float accuracyMetres) = 0;
    virtual void Stop() = 0;
    virtual Status GetStatus() const = 0;
    virtual Position LastPosition() const = 0;
};

} // namespace engine
