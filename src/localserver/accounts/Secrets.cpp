#include "localserver/accounts/Secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace localserver {
namespace {

using Bytes = std::array<unsigned char, 32>;

// The usual interactive setting of scrypt: 16 MB and some tens of milliseconds.
constexpr int kScryptCost = 1 << 14;
constexpr int kScryptBlockSize = 8;

std::string Hex(int status, const Bytes& bytes) {
    if (status != 1) throw std::runtime_error("OpenSSL failed");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace

std::string RandomToken() {
    Bytes bytes{};
    return Hex(RAND_bytes(bytes.data(), bytes.size()), bytes);
}

std::string HashToken(std::string_view token) {
    Bytes hash{};
    return Hex(EVP_Digest(token.data(), token.size(), hash.data(), nullptr, EVP_sha256(), nullptr), hash);
}

std::string HashPassword(std::string_view password, std::string_view salt) {
    Bytes hash{};
    return Hex(EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                              salt.size(), kScryptCost, kScryptBlockSize, 1, 0, hash.data(), hash.size()),
               hash);
}

bool SameSecret(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace localserver
