/*
 * Names files by a hash of their recipe, so a changed recipe leads to a new file and old ones need
 * no invalidating.
 */
#include "assetbuilder/support/Cache.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <span>

namespace assetbuilder {

Cache::Cache(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

std::filesystem::path Cache::PathOf(std::string_view recipe, std::string_view ending) const {
    unsigned char hash[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(recipe.data()), recipe.size(), hash);
    // Half of the 32 hash bytes, written as 32 hex digits.
    return folder_ / fmt::format("{:02x}{}", fmt::join(std::span(hash, 16), ""), ending);
}

void Cache::Ensure(const std::filesystem::path& path, const std::function<void(const std::filesystem::path&)>& make) {
    if (std::filesystem::exists(path)) return;
    const auto draft = DraftOf(path);
    // If this throws, nothing lies at `path`, and the next call tries again.
    make(draft);
    std::filesystem::rename(draft, path);
}

} // namespace assetbuilder
