/*
 * Enciphers and deciphers with AES in CBC mode through OpenSSL. Texts go through `Encrypt` and
 * `Decrypt`, which wrap the bytes in Base64 and use the text IV. Files go through `ABEncrypt` and
 * `ABDecrypt` as raw bytes, with a key and IV of their own. All of them meet in `Run`, and a
 * failure comes back as an empty optional.
 */
#include "server/transport/AESHelper.h"

#include "app/images/Files.h"
#include "engine/core/Log.h"
#include "engine/outside/Settings.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <utility>

namespace game::AESHelper {

using engine::Settings;

namespace {

enum class Direction { Decipher, Encipher };
// The AES block in bytes, which is also the length that CBC needs for its IV.
constexpr std::size_t kBlockSize = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The key's length in bytes chooses the variant; any other length gives null, which `Run` turns
// into a failure.
const EVP_CIPHER* CipherFor(std::string_view key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
    }
}

std::optional<std::string> Run(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    const EVP_CIPHER* cipher = CipherFor(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // OpenSSL takes lengths as `int`, so the input and the extra block must fit into one.
    if (!cipher || !context || iv.size() != kBlockSize || !std::in_range<int>(input.size() + kBlockSize))
        return std::nullopt;

    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 16 also
    // become 32.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The final step writes the last block behind what the update wrote. When deciphering, it
    // fails if the padding is wrong, as it mostly is with a wrong key.
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), direction == Direction::Encipher) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), int(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the closing zero that OpenSSL
    // writes. For 16 bytes that is 25, cut to 24 by the length returned.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), int(bytes.size())));
    return text;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Reading fewer bytes than the size promised counts as a failure, while an empty file gives an
    // empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

} // namespace

std::optional<std::string> FromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(EVP_ENCODE_CTX_new(),
                                                                                  EVP_ENCODE_CTX_free);
    if (!context || !std::in_range<int>(text.size())) return std::nullopt;

    // Decoded bytes never outnumber the characters, so the text's own length is room enough.
    std::string bytes(text.size(), '\0');
    int body = 0;
    int tail = 0;
    EVP_DecodeInit(context.get());
    if (EVP_DecodeUpdate(context.get(), Buffer(bytes), &body, Bytes(text), int(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), Buffer(bytes) + body, &tail) < 0)
        return std::nullopt;
    bytes.resize(body + tail);
    return bytes;
}

std::optional<std::string> Encrypt(std::string_view str) {
    return Encrypt(str, Settings::Get().textKey);
}

std::optional<std::string> Encrypt(std::string_view str, std::string_view key) {
    const auto bytes = Run(Direction::Encipher, str, key, Settings::Get().textIv);
    return bytes ? std::optional(ToBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> Decrypt(std::string_view str) {
    return Decrypt(str, Settings::Get().textKey);
}

// Empty for bad Base64, a key of the wrong length or a failed deciphering; the caller can't tell
// which.
std::optional<std::string> Decrypt(std::string_view str, std::string_view key) {
    const auto bytes = FromBase64(str);
    return bytes ? Run(Direction::Decipher, *bytes, key, Settings::Get().textIv) : std::nullopt;
}

// Replaces the file by its enciphered form. A missing file is passed over in silence, and a
// failure to read or encipher leaves the file as it was. Nothing marks a file as done, so a second
// call would encipher it again.
void ABEncrypt(const std::filesystem::path& path) {
    if (std::error_code error; !std::filesystem::exists(path, error)) return;
    auto bytes = ReadWhole(path);
    if (bytes) bytes = Run(Direction::Encipher, *bytes, Settings::Get().fileKey, Settings::Get().fileIv);
    if (bytes)
        WriteFile(path, *bytes);
    else
        engine::Log::Warning("could not encipher " + path.string());
}

// Undoes `ABEncrypt` on bytes already in memory, and leaves the file alone.
std::optional<std::string> ABDecrypt(std::string_view data) {
    return Run(Direction::Decipher, data, Settings::Get().fileKey, Settings::Get().fileIv);
}

} // namespace game::AESHelper
