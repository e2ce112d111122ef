/*
 * Draws whole numbers and floats from one 64-bit Mersenne Twister, so the same seed and the same
 * calls repeat the same results.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

struct Random::Generator {
    std::mt19937_64 bits;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}

Random::~Random() = default;

int Random::Range(int low, int high) {
    // The distribution includes both its ends, hence high - 1: Range(0, 3) gives 0, 1 or 2.
    return high > low ? std::uniform_int_distribution(low, high - 1)(generator_->bits) : low;
}

float Random::Range(float a, float b) {
    return a + (b - a) * std::uniform_real_distribution<float>()(generator_->bits);
}

} // namespace engine
