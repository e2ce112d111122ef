/*
 * Expands one sprite into a single SVG tree. Compose sets up the root and calls Place, which
 * copies the symbol, fills in its parameters and hands the copy to Resolve. Resolve renames ids
 * and passes each <use> of other art to ReplaceUse, which calls Place again, so nested art unfolds
 * recursively. All levels share the document, the definitions already copied and the counter
 * behind new ids. Problems with the art go to `errors_`, and a sprite that can't be placed or has
 * no usable size yields nothing.
 */
#include "assetbuilder/art/SvgComposer.h"

#include "engine/layout/Attributes.h"

#include <fmt/core.h>

#include <cmath>

namespace assetbuilder {

using pugi::xml_node;

namespace {

constexpr int kLargestInAtlas = 1000;
constexpr int kDeepest = 24;

std::string Trimmed(std::string_view text) {
    // The words are views into `text`, so the span from the first to the last keeps the blanks
    // between them: "  a b " gives "a b".
    const auto words = engine::Attributes::Split(text, " \t\n");
    return words.empty() ? "" : std::string(words.front().begin(), words.back().end());
}

/// Reads "a=1; b=2".
Parameters Defaults(xml_node symbol) {
    Parameters defaults;
    // A piece without "=" is dropped, and only the first "=" divides: "a=b=c" sets a to "b=c".
    for (const std::string_view pair : engine::Attributes::Split(symbol.attribute("data-shape").value(), ";"))
        if (const std::size_t sign = pair.find('='); sign != std::string_view::npos)
            defaults[Trimmed(pair.substr(0, sign))] = Trimmed(pair.substr(sign + 1));
    return defaults;
}

/// Follows a renaming in the references "#id" and "url(#id)".
std::string Renamed(std::string value, bool isLink, const std::map<std::string, std::string>& ids) {
    // Outside links a bare "#" may be a colour such as "#fff", so there only "url(#" counts.
    const std::string_view lead = isLink ? "#" : "url(#";
    for (std::size_t from = 0; (from = value.find(lead, from)) != std::string::npos;) {
        from += lead.size();
        // The id ends at ")" or, in a link, at the end of the value. With glow renamed to glow-3,
        // "url(#glow)" becomes "url(#glow-3)". Ids that aren't in the map stay as they are.
        const std::size_t length = std::min(value.find(')', from), value.size()) - from;
        if (const auto found = ids.find(value.substr(from, length)); found != ids.end())
            value.replace(from, length, found->second);
    }
    return value;
}

} // namespace

SvgComposer::SvgComposer(const Catalog& catalog, const Illustrations& illustrations, std::string bundle,
                         Diagnostics& errors)
    : catalog_(catalog), illustrations_(illustrations), bundle_(std::move(bundle)), errors_(errors) {}

std::optional<Raster> SvgComposer::Compose(const std::string& name, const Catalog::Sprite& sprite) {
    xml_node root = document_.append_child("svg");
    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    definitions_ = root.append_child("defs");
    // The kit's definitions go in once, with their ids unchanged, which is why IncludeDefinitions
    // passes over the kit.
    for (const xml_node shared : catalog_.kit.children("defs")) definitions_.append_copy(shared);

    // These may be said of any sprite; the rest are the shape's own parameters.
    Parameters given = sprite.parameters;
    // Removes the entry as well as reading it; what stayed in `given` would reach Place, which
    // complains of parameters that the shape doesn't declare.
    const auto take = [&](const std::string& key) {
        return given.contains(key) ? std::move(given.extract(key).mapped()) : std::string();
    };
    // Only an illustration takes "size" here; for other art it remains an ordinary parameter. A
    // single number serves as both width and height.
    const std::vector<float> size = Numbers(sprite.shape.starts_with("noto:") ? take("size") : "");
    const Parameters settings{
        {"data-density", take("data-density")}, {"data-atlas", take("data-atlas")}, {"data-slice", take("data-slice")}};
    const xml_node art = Place(sprite.shape, given, root, {.bundle = bundle_}, sprite.at);
    if (!art) return std::nullopt;
    // What the sprite says overrides the same attribute on the symbol, so this must come before
    // the attributes are read below.
    for (const auto& [key, value] : settings)
        if (!value.empty()) SetAttribute(art, key.c_str(), value);

    const float ownWidth = art.attribute("width").as_float();
    const float ownHeight = art.attribute("height").as_float();
    Raster raster{.name = name,
                  .at = sprite.at,
                  .width = size.empty() ? ownWidth : size.front(),
                  .height = size.empty() ? ownHeight : size.back()};
    // `pixels` is the wanted width: 96 for art 48 wide gives a density of 2, and a height of 30
    // becomes 60 pixels.
    const float density = sprite.pixels > 0 ? sprite.pixels / ownWidth : art.attribute("data-density").as_float(1);
    // Rounds up so that a partly covered last pixel is kept: 33 units at a density of 1.5 give 50.
    raster.pixelWidth = static_cast<int>(std::ceil(raster.width * density));
    raster.pixelHeight = static_cast<int>(std::ceil(raster.height * density));
    raster.inAtlas =
        art.attribute("data-atlas").as_bool(true) && std::max(raster.pixelWidth, raster.pixelHeight) <= kLargestInAtlas;
    raster.border = Numbers(art.attribute("data-slice").as_string("0"));
    // One number stands for all four sides, and so does the default "0". Two or three numbers are
    // refused below.
    if (raster.border.size() == 1) raster.border.resize(4, float{raster.border[0]});
    if (raster.pixelWidth <= 0 || raster.pixelHeight <= 0 || raster.border.size() != 4) {
        errors_.Add(sprite.at, "a sprite needs a width and a height, and one or four borders if any");
        return std::nullopt;
    }

    SetAttribute(root, "width", std::to_string(raster.pixelWidth));
    SetAttribute(root, "height", std::to_string(raster.pixelHeight));
    // The content keeps its own units and is stretched to the pixel size. Without "none" below, a
    // rounded or differently shaped size would leave empty strips.
    SetAttribute(root, "viewBox", fmt::format("0 0 {} {}", ownWidth, ownHeight));
    SetAttribute(root, "preserveAspectRatio", "none");
    // Without the line numbers, an edit elsewhere in the file leaves this sprite's cached picture good.
    ForEachElement(root, [](xml_node element) { element.remove_attribute("at"); });
    raster.svg = ToText(root);
    return raster;
}

// The context is taken by value: what is added to it here holds for this art and whatever it uses,
// but not for its neighbours.
xml_node SvgComposer::Place(const std::string& shape, const Parameters& given, xml_node parent, Context context,
                            const std::string& at) {
    if (shape.starts_with("noto:")) return PlaceIllustration(shape.substr(shape.find(':') + 1), parent, at);
    const auto* entry =
        catalog_
            .Find(
                shape, {context.bundle, bundle_}, [](const auto& bundle) -> auto& { return bundle.art; })
            .second;
    // Each nested Place counts one deeper, so 24 levels pass and the 25th is reported, which ends
    // art that uses itself.
    if (!entry || ++context.depth > kDeepest) {
        errors_.Add(at, entry ? "this includes itself" : fmt::format("no art '{}'", shape));
        return {};
    }
    const Catalog::Art& art = entry->second;
    Parameters parameters = Defaults(art.symbol);
    for (const auto& [name, value] : given) {
        if (!parameters.contains(name)) errors_.Add(at, fmt::format("'{}' has no parameter '{}'", shape, name));
        parameters[name] = value;
    }
    // A value may itself refer to parameters, so the values are filled in before the tree is.
    for (auto& [name, value] : parameters) value = Substitute(value, parameters);

    xml_node copy = parent.append_copy(art.symbol);
    copy.remove_attribute("data-shape");
    copy.remove_attribute("id");
    SubstituteInTree(copy, parameters);
    // A <symbol> isn't drawn by itself. With a width it becomes an <svg>, which can be scaled, and
    // otherwise a plain group.
    copy.set_name(copy.attribute("width") ? "svg" : "g");
    // Fixes the inner units, so that a size set later by ReplaceUse scales the drawing: art 40 by
    // 20 shown at 80 by 40 is doubled.
    if (copy.attribute("width") && !copy.attribute("viewBox"))
        SetAttribute(copy, "viewBox",
                     fmt::format("0 0 {} {}", copy.attribute("width").value(), copy.attribute("height").value()));
    // A nested <svg> clips at its box by default, which would cut off whatever is drawn past the
    // edge.
    if (!copy.attribute("overflow")) SetAttribute(copy, "overflow", "visible");

    context.bundle = art.bundle;
    context.sheet = art.sheet;
    IncludeDefinitions(context);
    // The art's own ids come after the sheet's, so that they win where both have the same one.
    // Both must be known before Resolve, which looks ids up.
    for (const auto& [id, unique] : NewIds(copy)) context.ids[id] = unique;
    Resolve(copy, context);
    return copy;
}

xml_node SvgComposer::PlaceIllustration(const std::string& name, xml_node parent, const std::string& at) {
    const auto body = illustrations_.Find(name);
    if (!body) {
        errors_.Add(at, fmt::format("no illustration '{}'", name));
        return {};
    }
    const std::string svg =
        fmt::format(R"(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}">{1}</svg>)", Illustrations::kSide, *body);
    parent.append_buffer(svg.data(), svg.size());
    const xml_node copy = parent.last_child();
    // The context holds nothing but the illustration's own ids: no sheet and no bundle.
    Resolve(copy, {.ids = NewIds(copy)});
    return copy;
}

void SvgComposer::IncludeDefinitions(Context& context) {
    if (!context.sheet || context.sheet == catalog_.kit) return;
    // A sheet's definitions are copied the first time its art is placed; later placements reuse
    // the ids recorded then. Symbols are left out, since Place copies those where they are used.
    const auto [known, isNew] = sheets_.try_emplace(context.sheet);
    xml_node copy;
    if (isNew) {
        copy = definitions_.append_child("g");
        for (const xml_node child : context.sheet.children())
            if (!Is(child, "symbol")) copy.append_copy(child);
        known->second = NewIds(copy);
    }
    for (const auto& [id, unique] : known->second) context.ids[id] = unique;
    // Comes after the sheet is recorded: if its definitions use art from the same sheet, the
    // nested call finds it known and doesn't copy it again.
    if (isNew) Resolve(copy, context);
}

SvgComposer::Ids SvgComposer::NewIds(xml_node node) {
    Ids ids;
    // The number rises with each call, so two copies of the same art differ: "glow" becomes
    // "glow-3" in one and "glow-4" in the next. This only builds the map; Resolve writes the
    // names.
    const std::string ending = fmt::format("-{}", ++renamed_);
    ForEachElement(node, [&](xml_node element) {
        if (const std::string id = element.attribute("id").value(); !id.empty()) ids[id] = id + ending;
    });
    return ids;
}

void SvgComposer::Resolve(xml_node node, const Context& context) {
    // Collected first and replaced after the walk, because ReplaceUse changes the tree, and what
    // it inserts has been resolved already: looking up its new ids again would throw.
    std::vector<std::pair<xml_node, std::string>> uses;
    ForEachElement(node, [&](xml_node element) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            const std::string value = attribute.value();
            CheckSubstituted(value, At(element), errors_);
            attribute.set_value(
                (name == "id" ? context.ids.at(value) : Renamed(value, name.ends_with("href"), context.ids)).c_str());
        }
        if (!Is(element, "use")) return;
        // Read after the renaming. Symbols are left out of a sheet's new ids, so a link that still
        // names one is art to spell out; other "#" links remain a <use>.
        const std::string link = element.attribute("href").value();
        // The prefix "noto:" stays on because Place recognises illustrations by it, while "art:"
        // is cut off.
        if (link.starts_with("noto:")) uses.emplace_back(element, link);
        if (link.starts_with("art:")) uses.emplace_back(element, link.substr(link.find(':') + 1));
        if (link.starts_with('#') && context.sheet.find_child_by_attribute("symbol", "id", link.c_str() + 1))
            uses.emplace_back(element, link.substr(1));
    });
    for (const auto& [use, shape] : uses) ReplaceUse(use, shape, context);
}

void SvgComposer::ReplaceUse(xml_node use, const std::string& shape, const Context& context) {
    constexpr std::string_view kParameter = "data-";
    // Taken before the attributes are removed, as the position and size are needed below.
    Parameters own = AttributesOf(use);
    Parameters given;
    for (const auto& [name, value] : own)
        if (name.starts_with(kParameter)) given[name.substr(kParameter.size())] = value;

    // The <use> becomes the group that carries its transform, opacity and filter.
    use.set_name("g");
    for (const char* name : {"href", "x", "y", "width", "height"}) use.remove_attribute(name);
    // The offset gets a group of its own inside, so that it applies within the transform of the
    // <use>, as x and y do in SVG.
    xml_node moved = use.append_child("g");
    SetAttribute(moved, "transform",
                 fmt::format("translate({} {})", own.try_emplace("x", "0").first->second,
                             own.try_emplace("y", "0").first->second));
    const xml_node copy = Place(shape, given, moved, context, At(use));
    if (!Is(copy, "svg")) return;

    // A missing side follows from the other: for art 40 by 20, a width of 100 gives a height of
    // 50. With both given, each is used as it stands.
    const float aspect = copy.attribute("width").as_float() / copy.attribute("height").as_float();
    const auto width = Numbers(own["width"]);
    const auto height = Numbers(own["height"]);
    if (width.empty() && height.empty()) return;
    SetAttribute(copy, "width", std::to_string(width.empty() ? height[0] * aspect : width[0]));
    SetAttribute(copy, "height", std::to_string(height.empty() ? width[0] / aspect : height[0]));
}

} // namespace assetbuilder
