/*
 * Turns a bundle's table of contents into lookups by name. `Open` reads contents.xml from the
 * archive and fills `Contents` with textures, sprites and sounds, while pixels and audio stay
 * behind callbacks that read the archive on demand. Those callbacks share ownership of the
 * archive, so they work after the bundle is gone. Texts and layouts are not listed; they are read
 * from the archive at each call.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/Archive.h"
#include "engine/core/Log.h"
#include "engine/outside/ImageCodec.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>

namespace engine {

struct Bundle::Contents {
    std::shared_ptr<const Archive> archive;
    std::vector<TexturePtr> textures;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, AudioClipPtr, std::less<>> sounds;

    void AddTexture(pugi::xml_node entry) {
        const int width = entry.attribute("width").as_int();
        const int height = entry.attribute("height").as_int();
        // The entry's name is its position in the table, taken before the texture is added: the
        // first one is textures/0.
        const auto decode = [archive = archive, name = "textures/" + std::to_string(textures.size()), width, height] {
            auto bitmap = ImageCodec::Get().Decode(archive->Read(name).value_or(""));
            // A picture of another size than the table states counts as damaged, since the
            // sprites' `uv` were computed from the stated size.
            return bitmap && bitmap->width == width && bitmap->height == height ? std::move(bitmap) : std::nullopt;
        };
        const auto kind = entry.attribute("page").as_bool() ? Texture::Kind::AtlasPage : Texture::Kind::Packaged;
        textures.push_back(std::make_shared<Texture>(kind, width, height, decode));
    }

    void AddSprite(pugi::xml_node entry) {
        const unsigned texture = entry.attribute("texture").as_uint();
        Sprite sprite;
        Vec2 corner, pixels;
        // These names refer to the border's own fields, so reading the numbers below fills the
        // sprite directly.
        auto& [left, top, right, bottom] = sprite.border;
        std::istringstream numbers(entry.attribute("numbers").value());
        numbers >> corner.x >> corner.y >> pixels.x >> pixels.y >> sprite.size.x >> sprite.size.y >> left >> top >>
            right >> bottom;
        // Fewer than ten readable numbers, or an index without a texture, drops the sprite
        // silently; looking it up then gives an empty one.
        if (!numbers || texture >= textures.size()) return;

        sprite.texture = textures[texture];
        const Vec2 whole = sprite.texture->Size();
        // The table measures the corner from the top left in pixels, `uv` from the bottom left in
        // shares. On a page of 1024, a corner at (256, 128) and a size of 128 by 256 give the
        // corner (0.25, 0.625) and the size (0.125, 0.25).
        sprite.uv = Rect::FromSize(Vec2(corner.x, whole.y - corner.y - pixels.y) / whole, pixels / whole);
        // The last entry wins when a name occurs twice.
        sprites[entry.attribute("name").value()] = sprite;
    }

    void AddAudio(pugi::xml_node entry) {
        const std::string name = entry.attribute("name").value();
        const auto read = [archive = archive, name] { return archive->Read("audio/" + name).value_or(""); };
        sounds[name] = std::make_shared<AudioClip>(AudioClip{name, entry.attribute("seconds").as_float(), read});
    }
};

std::shared_ptr<const Bundle> Bundle::Open(const std::filesystem::path& file, std::size_t offset) {
    auto contents = std::make_unique<Contents>();
    contents->archive = Archive::Open(file, offset);
    const auto table = contents->archive ? contents->archive->Read("contents.xml") : std::nullopt;
    pugi::xml_document document;
    if (!table || !document.load_buffer(table->data(), table->size())) {
        Log::Warning("the bundle " + file.string() + " is missing or damaged");
        return nullptr;
    }
    const pugi::xml_node root = document.document_element();
    // Textures come first because `AddSprite` looks them up by index and drops a sprite whose
    // texture is not there yet.
    for (const pugi::xml_node entry : root.children("texture")) contents->AddTexture(entry);
    for (const pugi::xml_node entry : root.children("sprite")) contents->AddSprite(entry);
    for (const pugi::xml_node entry : root.children("audio")) contents->AddAudio(entry);
    // `std::make_shared` cannot reach the private constructor.
    return std::shared_ptr<const Bundle>(new Bundle(std::move(contents)));
}

Bundle::Bundle(std::unique_ptr<Contents> contents) : contents_(std::move(contents)) {}

// Defined here, where `Contents` is complete, as `std::unique_ptr` needs to delete it.
Bundle::~Bundle() = default;

Sprite Bundle::FindSprite(std::string_view name) const {
    const auto found = contents_->sprites.find(name);
    return found == contents_->sprites.end() ? Sprite{} : found->second;
}

TexturePtr Bundle::FindTexture(std::string_view name) const {
    const Sprite sprite = FindSprite(name);
    // A sprite on an atlas page gives null, because its texture shows other sprites as well.
    return sprite && sprite.texture->GetKind() != Texture::Kind::AtlasPage ? sprite.texture : nullptr;
}

AudioClipPtr Bundle::FindAudio(std::string_view name) const {
    const auto found = contents_->sounds.find(name);
    return found == contents_->sounds.end() ? nullptr : found->second;
}

std::optional<std::string> Bundle::FindText(std::string_view name) const {
    return contents_->archive->Read("texts/" + std::string(name));
}

std::optional<std::string> Bundle::FindLayout(std::string_view name) const {
    return contents_->archive->Read("layouts/" + std::string(name));
}

} // namespace engine
