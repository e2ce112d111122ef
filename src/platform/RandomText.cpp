/*
 * Draws random bytes from OpenSSL and writes them as two hexadecimal digits apiece.
 */
#include "platform/RandomText.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace platform {

std::string RandomText(std::size_t length) {
    // Rounded up: 5 digits take 3 bytes, and the sixth is cut off.
    std::vector<unsigned char> bytes((length + 1) / 2);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("the system has no source of randomness");
    return fmt::format("{:02x}", fmt::join(bytes, "")).substr(0, length);
}

} // namespace platform
