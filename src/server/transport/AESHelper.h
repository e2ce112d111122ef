#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The cipher of the protocol's encrypted form: AES in CBC mode with PKCS7 padding, under keys from the settings.
/// Each call gives nothing for a key of a length that AES doesn't take, or for a text that is no cipher text.
namespace game::AESHelper {

/// The bytes that a Base64 text stands for.
std::optional<std::string> FromBase64(std::string_view text);

/// To and from Base64.
std::optional<std::string> Encrypt(std::string_view str);
std::optional<std::string> Encrypt(std::string_view str, std::string_view key);
std::optional<std::string> Decrypt(std::string_view str);
std::optional<std::string> Decrypt(std::string_view str, std::string_view key);

/// Enciphers a bundle file in place. A missing file is ignored; after any failure the file is as it was.
void ABEncrypt(const std::filesystem::path& path);
std::optional<std::string> ABDecrypt(std::string_view data);

} // namespace game::AESHelper
