#pragma once

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One open bundle file: the sprites, sounds, texts and layouts that the asset builder made of one folder. Opening
/// reads only its table of contents. What it hands out stays usable after it is gone; a name that it lacks gives an
/// empty answer.
class Bundle {
public:
    /// Null, with a warning in the log, when the file is missing or damaged. The first `offset` bytes are skipped.
    static std::shared_ptr<const Bundle> Open(const std::filesystem::path& file, std::size_t offset);

    ~Bundle();

    Sprite FindSprite(std::string_view name) const;
    /// The picture of a sprite that has a texture to itself.
    TexturePtr FindTexture(std::string_view name) const;
    AudioClipPtr FindAudio(std::string_view name) const;
    std::optional<std::string> FindText(std::string_view name) const;
    /// A layout's XML, with everything that it includes spelled out.
    std::optional<std::string> FindLayout(std::string_view name) const;

private:
    struct Contents;

    explicit Bundle(std::unique_ptr<Contents> contents);

    std::unique_ptr<Contents> contents_;
};

} // namespace engine
