#pragma once

#include "assetbuilder/support/System.h"

#include <functional>

namespace assetbuilder {

/// Keeps what is slow to make, under the hash of all that goes into it. Builders may share one at the same time.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    /// Where the file for this recipe lies, made or not.
    std::filesystem::path PathOf(std::string_view recipe, std::string_view ending) const;
    /// Unless the file is there, has `make` write it to the path that it is given.
    static void Ensure(const std::filesystem::path& path,
                       const std::function<void(const std::filesystem::path&)>& make);

private:
    std::filesystem::path folder_;
};

} // namespace assetbuilder
