#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <memory>

namespace engine {

/// A seeded source of game randomness; not for secrets.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// From `low` up to but not including `high`; `low` when that leaves nothing.
    int Range(int low, int high);
    /// Between the two, in either order.
    float Range(float a, float b);

private:
    struct Generator; // keeps <random> out of every screen's build
    std::unique_ptr<Generator> generator_;
};

} // namespace engine
