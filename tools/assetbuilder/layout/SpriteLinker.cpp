/*
 * Walks an expanded layout and replaces the sprite names in its attributes with names that include
 * their bundle. Plain attributes hold lists of names, while those of a track hold timed keys, so
 * each form has its own parser, and both resolve single names through Link. Names starting with
 * "noto:" become catalog entries on the way, with the size at which they are needed.
 */
#include "assetbuilder/layout/SpriteLinker.h"

#include "engine/layout/Attributes.h"

#include <fmt/core.h>

#include <cmath>

namespace assetbuilder {

namespace {

/// The side in pixels that an illustration needs to look sharp on this node.
float PixelsFor(pugi::xml_node node) {
    const auto largest = [&](const char* attribute, float fallback) {
        float value = 0;
        for (const float number : Numbers(node.attribute(attribute).value())) value = std::max(value, std::abs(number));
        return value > 0 ? value : fallback;
    };
    // Rounds up to a multiple of 32 between 64 and 480: size 100 at scale 1.5 gives 150, hence
    // 160.
    const float side =
        Is(node, "particles") ? largest("particle-size", 40) : largest("size", 192) * largest("scale", 1);
    return std::clamp(std::ceil(side / 32) * 32, 64.0f, 480.0f);
}

struct Linker {
    const std::string& bundle;
    Catalog& catalog;
    Diagnostics& errors;

    std::string Link(const std::string& name, pugi::xml_node node) const {
        if (name.starts_with("noto:")) {
            const std::string own = "noto/" + name.substr(name.find(':') + 1);
            // The first node to show an illustration makes its entry and is the place noted in it;
            // later ones find it there.
            Catalog::Sprite& sprite =
                catalog.bundles[bundle].sprites.try_emplace(own, Catalog::Sprite{name, {}, At(node)}).first->second;
            // One picture serves all these nodes, so it has to suit the largest.
            sprite.pixels = std::max(sprite.pixels, PixelsFor(node));
            return bundle + ':' + own;
        }
        const auto [home, entry] = catalog.Find(
            name, {bundle, catalog.BundleOf(node)}, [](const auto& each) -> auto& { return each.sprites; });
        if (!entry) errors.Add(At(node), fmt::format("no sprite '{}'", name));
        // An unknown name stays as it was, so linking goes on after the error.
        return entry ? home + ':' + entry->first : name;
    }

    std::string LinkList(std::string_view names, pugi::xml_node node) const {
        std::string linked;
        for (const std::string_view name : engine::Attributes::Split(names, " \t\n"))
            linked += (linked.empty() ? "" : " ") + Link(std::string(name), node);
        return linked;
    }

    /// "time: name; time: name". What is malformed is left for the engine's check to report.
    std::string LinkKeys(std::string_view keys, pugi::xml_node node) const {
        std::string linked;
        for (const std::string_view key : engine::Attributes::Split(keys, ";")) {
            // Without a colon, npos + 1 wraps round to 0, which marks the key as malformed below.
            const std::size_t value = key.find(':') + 1;
            const auto words = engine::Attributes::Split(key.substr(value), " \t\n");
            // In bundle "ui", "0.5: star" becomes "0.5: ui:star" if the sprite is found there.
            linked += value == 0 || words.empty()
                          ? std::string(key)
                          : std::string(key.substr(0, value)) + ' ' + Link(std::string(words[0]), node);
            linked += ';';
        }
        return linked;
    }
};

} // namespace

void LinkSprites(pugi::xml_node root, const std::string& bundle, Catalog& catalog, Diagnostics& errors) {
    const Linker linker{bundle, catalog, errors};
    ForEachElement(root, [&](pugi::xml_node node) {
        for (const char* name : {"sprite", "disabled-sprite", "texture"})
            if (const pugi::xml_attribute names = node.attribute(name))
                SetAttribute(node, name,
                             Is(node, "track") ? linker.LinkKeys(names.value(), node)
                                               : linker.LinkList(names.value(), node));
    });
}

} // namespace assetbuilder
