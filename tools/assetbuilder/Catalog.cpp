/*
 * Reads the source tree into tables by bundle and name, which the later steps of the build look
 * things up in. Each file goes by its ending to a reader, and definitions from libraries and
 * layouts pass through the same recursive step. Mistakes are reported and reading goes on. The
 * tables hold handles into the parsed documents, so they are valid only as long as the catalog
 * lives.
 */
#include "assetbuilder/Catalog.h"

#include "assetbuilder/layout/Repeat.h"

#include <fmt/core.h>

#include <algorithm>

namespace assetbuilder {

namespace fs = std::filesystem;

namespace {
// A <repeat> is judged by its first child alone, through any nesting. A mixture is noticed later,
// in `Define`.
bool IsDefinition(pugi::xml_node element) {
    if (Is(element, "repeat")) return IsDefinition(element.first_child());
    return Is(element, "style") || Is(element, "clip") || Is(element, "part") || Is(element, "sprite") ||
           Is(element, "declare") || Is(element, "sound") || Is(element, "music");
}
} // namespace

// The set sorts the paths, so which of two definitions counts as the second doesn't depend on the
// order of the file system. The first folder below the sources is the bundle, so
// "game/ui/Shop.xml" belongs to "game", and files outside any folder are left out.
Catalog::Catalog(const fs::path& sources, Diagnostics& errors) : errors_(errors) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sources))
        if (entry.is_regular_file() && entry.path().parent_path() != sources) files.insert(entry.path());
    for (const fs::path& file : files) ReadFile(file, file.lexically_relative(sources).begin()->string());
}

std::string Catalog::BundleOf(pugi::xml_node element) const {
    const std::string at = At(element);
    // Cuts at the last colon, as a path may hold others: "assets/game/Shop.xml:3" becomes
    // "assets/game/Shop.xml", the key that `ReadFile` stored.
    const auto found = bundleOfFile_.find(at.substr(0, at.rfind(':')));
    return found == bundleOfFile_.end() ? "" : found->second;
}

// The first definition stays; a later one of the same name is reported and dropped.
template<class T>
void Catalog::Insert(std::map<std::string, T>& table, const std::string& name, T value, const std::string& at) {
    if (name.empty())
        errors_.Add(at, "this needs a name");
    else if (!table.emplace(name, std::move(value)).second)
        errors_.Add(at, fmt::format("'{}' is defined twice in its bundle", name));
}

// The name is the file's stem, without its subfolder, so "a/Shop.xml" and "b/Shop.xml" clash
// within one bundle.
void Catalog::ReadFile(const fs::path& path, const std::string& bundle) {
    const std::string name = path.stem().string();
    const fs::path ending = path.extension();
    bundleOfFile_[path.string()] = bundle;
    Bundle& contents = bundles[bundle];
    if (ending == ".txt") Insert(contents.texts, name, path, path.string() + ":1");
    if (ending == ".abc") Insert(contents.audio, name, {.tune = path}, path.string() + ":1");
    if (ending != ".xml" && ending != ".svg") return;

    // A deque doesn't move its elements when it grows at the end, so nodes of earlier documents
    // stay valid.
    pugi::xml_document& document = documents_.emplace_back();
    if (!LoadXml(path, document, errors_)) return;
    if (ending == ".xml")
        ReadXml(document.document_element(), name, bundle);
    else
        ReadSvg(document.document_element(), name, bundle);
}

void Catalog::ReadXml(pugi::xml_node root, const std::string& name, const std::string& bundle) {
    if (Is(root, "library")) {
        for (const pugi::xml_node child : root.children())
            if (!Define(child, bundles[bundle].scope, bundle))
                errors_.Add(At(child), fmt::format("a library can't hold <{}>", child.name()));
    } else if (Is(root, "layout") || Is(root, "scene")) {
        Layout layout{.root = root, .bundle = bundle};
        for (const pugi::xml_node child : root.children())
            if (!Define(child, layout.scope, bundle)) layout.nodes.push_back(child);
        Insert(bundles[bundle].layouts, name, std::move(layout), At(root));
    } else {
        errors_.Add(At(root), "the root must be <layout>, <scene> or <library>");
    }
}

// Only styles, clips and parts go into `scope`. Sprites and sounds belong to the whole bundle and
// declared types to all bundles, even when they are written inside a layout. A type that is
// declared again takes the later attributes.
bool Catalog::Define(pugi::xml_node element, Scope& scope, const std::string& bundle) {
    if (!IsDefinition(element)) return false;
    const std::string name = element.attribute("name").value();
    if (Is(element, "style")) Insert(scope.styles, name, element, At(element));
    if (Is(element, "clip")) Insert(scope.clips, name, element, At(element));
    if (Is(element, "part")) Insert(scope.parts, name, element, At(element));
    if (Is(element, "declare")) components[element.attribute("type").value()] = element.attribute("attributes").value();
    if (Is(element, "sound") || Is(element, "music"))
        Insert(bundles[bundle].audio, name, {.element = element}, At(element));
    if (Is(element, "sprite")) {
        Parameters parameters = AttributesOf(element);
        // Name and shape say which sprite it is and what it draws; what remains are the drawing's
        // parameters. For name="gem" shape="stone" fill="#f00", `fill` is kept.
        parameters.erase("name");
        parameters.erase("shape");
        Insert(bundles[bundle].sprites, name, {element.attribute("shape").value(), parameters, At(element)},
               At(element));
    }
    if (Is(element, "repeat")) {
        for (const Repetition& repetition : Repetitions(AttributesOf(element), At(element), errors_))
            for (const pugi::xml_node child : element.children()) {
                // Each copy gets a document that the catalog owns, since the tables keep the node
                // after this returns. The parameters are filled in before `Define`, so that a name
                // like "gem${i}" differs in each round.
                const pugi::xml_node copy = documents_.emplace_back().append_copy(child);
                SubstituteInTree(copy, repetition.parameters);
                if (!Define(copy, scope, bundle))
                    errors_.Add(At(child), "definitions and nodes can't share a <repeat>");
            }
    }
    return true;
}

// A root with a width is one picture, named after its file and without a sheet. Any other root is
// a sheet, whose direct <symbol> children are named by their ids.
void Catalog::ReadSvg(pugi::xml_node root, const std::string& name, const std::string& bundle) {
    const auto add = [&](const std::string& id, pugi::xml_node symbol, pugi::xml_node sheet) {
        Insert(bundles[bundle].art, id, {symbol, sheet, bundle}, At(symbol));
        // Art with a width and no `data-shape` is also a sprite of the same name, without
        // parameters. Other art is drawn only where something names it as a shape.
        if (!symbol.attribute("data-shape") && symbol.attribute("width"))
            Insert(bundles[bundle].sprites, id, {id, {}, At(symbol)}, At(symbol));
    };
    if (root.attribute("width")) return add(name, root, {});
    if (bundle == "common" && name == "kit") kit = root;
    for (const pugi::xml_node symbol : root.children("symbol")) add(symbol.attribute("id").value(), symbol, root);
}

} // namespace assetbuilder
