#pragma once

#include "assetbuilder/support/Cache.h"

#include <pugixml.hpp>

#include <array>
#include <map>

namespace assetbuilder {

/// Gathers what goes into one bundle and writes it: eight leading bytes, then a zip with the table "contents.xml".
/// `engine::Bundle` reads it.
class BundleFile {
public:
    BundleFile();

    void AddLayout(const std::string& name, std::string xml) { texts_["layouts/" + name] = std::move(xml); }
    void AddText(const std::string& name, std::string text) { texts_["texts/" + name] = std::move(text); }
    /// The file must lie in the cache by the time of `Write`. Returns the texture's number.
    int AddTexture(const std::filesystem::path& png, int width, int height, bool isPage);
    /// `pixels` is x, y, width and height from the texture's top left.
    void AddSprite(const std::string& name, int texture, std::array<int, 4> pixels, std::array<float, 2> size,
                   const std::vector<float>& border);
    /// The file must lie in the cache.
    void AddAudio(const std::string& name, const std::filesystem::path& ogg, float seconds);

    /// Leaves a file alone that already holds all this.
    void Write(const std::filesystem::path& path, const Cache& cache) const;

private:
    pugi::xml_document contents_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, std::filesystem::path> files_;
    int textures_ = 0;
};

} // namespace assetbuilder
