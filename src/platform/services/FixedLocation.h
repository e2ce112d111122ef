#pragma once

#include "engine/outside/services/Location.h"

namespace platform {

/// In the sandbox the device is always in Austin, Texas. Outside it, location is switched off.
class FixedLocation : public engine::Location {
public:
    explicit FixedLocation(bool sandbox) : enabled_(sandbox) {}

    bool EnabledByUser() const override { return enabled_; }
    void Start(float) override { status_ = enabled_ ? Status::Running : Status::Failed; }
    void Stop() override { status_ = Status::Stopped; }
    Status GetStatus() const override { return status_; }
    Position LastPosition() const override { return {-97.75f, 30.25f}; }

private:
    bool enabled_;
    Status status_ = Status::Stopped;
};

} // namespace platform
