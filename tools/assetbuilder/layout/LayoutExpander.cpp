/*
 * Copies a layout's source elements into a flat document, resolving names and parameters on the
 * way. ExpandElement is the hub: it evaluates an element's attributes, drops it if its conditions
 * say so, and hands repeats, uses and sets to their own methods, which come back to it for their
 * children. The context says what names and parameters mean where the source stands, while the
 * target says where the results go. Source nodes are read and the new ones written, and mistakes
 * go to the shared diagnostics so that expansion can carry on.
 */
#include "assetbuilder/layout/LayoutExpander.h"

#include "assetbuilder/layout/Repeat.h"
#include "engine/layout/Attributes.h"

#include <fmt/format.h>

#include <optional>

namespace assetbuilder {

using pugi::xml_node;

namespace {

// Bounds both the nesting of uses and the chain of styles that build on styles, so a cycle ends in
// an error instead of endless recursion.
constexpr int kDeepest = 24;

std::vector<std::string_view> Words(std::string_view text) {
    return engine::Attributes::Split(text, " \t\r\n");
}

// Removes what it reads, so that whatever is left in the map at the end can be written to a node
// as plain attributes.
std::optional<std::string> Take(Parameters& attributes, const std::string& name) {
    auto entry = attributes.extract(name);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

// Any other text counts as set, even "0".
bool IsSet(const std::string& flag) {
    return !flag.empty() && flag != "false";
}

std::string WithLineBreaks(std::string text) {
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

// A single number stands for both axes: pos="5" moved by 10 and 0 becomes "15 5". A missing pos
// counts as 0 0.
void Move(xml_node node, float x, float y) {
    if ((x == 0 && y == 0) || Is(node, "track") || Is(node, "clip") || Is(node, "component")) return;
    std::vector<float> pos = Numbers(node.attribute("pos").value());
    pos.resize(2, pos.empty() ? 0 : pos[0]);
    SetAttribute(node, "pos", fmt::format("{} {}", pos[0] + x, pos[1] + y));
}

// The clip without a name is the one that `anim` or an unnamed <clip> replaces; named clips stay
// beside it.
xml_node OwnClip(xml_node node) {
    return node.find_child([](xml_node child) { return Is(child, "clip") && !child.attribute("name"); });
}

xml_node FindSlot(xml_node node) {
    return node.find_node([](xml_node each) { return Is(each, "slot"); });
}

} // namespace

LayoutExpander::LayoutExpander(const Catalog& catalog, std::string bundle, Diagnostics& errors)
    : catalog_(catalog), bundle_(std::move(bundle)), errors_(errors) {}

void LayoutExpander::Expand(const std::string& name, const Catalog::Layout& layout, pugi::xml_document& flat) {
    const Context context{.scopes = {&layout.scope}, .bundles = {bundle_}};
    if (Is(layout.root, "scene")) {
        const xml_node scene = flat.append_child("scene");
        for (const xml_node node : layout.nodes) ExpandElement(node, context, {scene});
    } else {
        Parameters none;
        // Nobody passes parameters to a layout expanded by itself, so its definition's defaults
        // hold.
        xml_node root = ExpandDefinition(layout.root, layout.nodes, none, context, {flat});
        // ExpandDefinition has reported the missing root by now; the empty node lets the rest go
        // on.
        if (!root) root = flat.append_child("node");
        if (!root.attribute("name")) SetAttribute(root, "name", name);
    }
    while (const xml_node slot = FindSlot(flat)) slot.parent().remove_child(slot);
}

std::vector<xml_node> LayoutExpander::ExpandElement(xml_node source, const Context& context, const Target& target) {
    if (source.type() != pugi::node_element) return {};
    Parameters attributes = Evaluate(source, context);
    // Both conditions are taken out here, after substitution, so a parameter can decide them and
    // neither ends up on the node.
    if (!IsSet(Take(attributes, "if").value_or("true")) || IsSet(Take(attributes, "unless").value_or(""))) return {};

    if (Is(source, "repeat")) return ExpandRepeat(source, attributes, context, target);
    if (Is(source, "set")) {
        ExpandSet(source, attributes, context, target.used);
        return {};
    }
    if (Is(source, "use")) {
        const xml_node copy = ExpandUse(source, attributes, context, target);
        return copy ? std::vector{copy} : std::vector<xml_node>();
    }

    // A clip or a component is for the used node itself, wherever its slot is.
    const bool attached = Is(source, "clip") || Is(source, "component");
    xml_node parent = attached && target.used ? target.used : target.parent;
    // A later unnamed clip replaces the earlier one, which lets a use override the animation that
    // its part came with.
    if (Is(source, "clip") && !attributes.contains("name")) parent.remove_child(OwnClip(parent));
    const xml_node node = target.before && !attached ? parent.insert_child_before(source.name(), target.before)
                                                     : parent.append_child(source.name());
    // The shared clip is filled in first, so that the attributes written here overwrite its own.
    if (const auto shared = Is(source, "clip") ? Take(attributes, "use") : std::nullopt)
        FillClip(node, *shared, context, At(source));
    Apply(node, attributes, context, At(source));
    ExpandChildren(source, context, {node});
    if (Is(node, "component")) CheckComponent(node);
    return {node};
}

std::vector<xml_node> LayoutExpander::ExpandRepeat(xml_node source, const Parameters& attributes,
                                                   const Context& context, const Target& target) {
    std::vector<xml_node> made;
    for (const Repetition& repetition : Repetitions(attributes, At(source), errors_)) {
        // Each round starts from the outer parameters again, and its own hide outer ones of the
        // same name. The nodes of a nested repeat come back through here too, so the moves of both
        // repeats add up.
        Context inner = context;
        for (const auto& [name, value] : repetition.parameters) inner.parameters[name] = value;
        for (const xml_node child : source.children())
            for (const xml_node node : ExpandElement(child, inner, target))
                Move(made.emplace_back(node), repetition.x, repetition.y);
    }
    return made;
}

// Expands the definition, lays the remaining attributes of the use over the copy, then puts the
// children of the use where the slot is. ExpandDefinition takes the parameters out of
// `attributes`, so the Apply below sees just what the definition did not declare.
xml_node LayoutExpander::ExpandUse(xml_node source, Parameters attributes, const Context& context,
                                   const Target& target) {
    const std::string at = At(source);
    if (context.depth > kDeepest) {
        errors_.Add(at, "this includes itself");
        return {};
    }
    // The caller's parameters are left out on purpose: a definition sees its own, filled from what
    // it is given. The children of the use are still expanded in the caller's context.
    Context inner{.scopes = context.scopes, .bundles = context.bundles, .depth = context.depth + 1};
    xml_node copy;
    if (const auto name = Take(attributes, "layout")) {
        const auto* entry = catalog_
                                .Find(
                                    *name, context.bundles, [](const auto& bundle) -> auto& { return bundle.layouts; })
                                .second;
        if (!entry) {
            errors_.Add(at, fmt::format("no layout '{}'", *name));
            return {};
        }
        inner.scopes.push_back(&entry->second.scope);
        copy = ExpandDefinition(entry->second.root, entry->second.nodes, attributes, inner, target);
        if (copy && !copy.attribute("name")) SetAttribute(copy, "name", entry->first);
    } else if (const xml_node part =
                   Look(&Catalog::Scope::parts, "part", Take(attributes, "part").value_or(""), context, at)) {
        // A part's own name is no parameter.
        const auto nodeName = Take(attributes, "name");
        copy = ExpandDefinition(part, {part.begin(), part.end()}, attributes, inner, target);
        // Put back after the parameters are settled, so that it names the copy.
        if (nodeName) attributes["name"] = *nodeName;
    }
    if (!copy) return {};

    Apply(copy, attributes, context, at);
    const xml_node slot = FindSlot(copy);
    // With a slot, children go in before it and keep their order; without one, they are appended
    // to the copy. The third field lets a <set> among them find its way from the copy's root.
    ExpandChildren(source, context, {slot ? slot.parent() : copy, slot, copy});
    // This removes the slot found before the children came, as one of them may have brought a slot
    // meant for an outer use. Without a slot the handles are null and nothing happens.
    slot.parent().remove_child(slot);
    return copy;
}

xml_node LayoutExpander::ExpandDefinition(xml_node definition, const std::vector<xml_node>& nodes, Parameters& given,
                                          Context inner, const Target& target) {
    // Names inside the definition may also come from the bundle that it belongs to, whoever uses
    // it.
    inner.bundles.push_back(catalog_.BundleOf(definition));
    for (const auto& [name, fallback] : AttributesOf(definition))
        inner.parameters[name] = Take(given, name).value_or(fallback);
    // Waits until all parameters have a value, so that a default can refer to another parameter.
    for (auto& [name, value] : inner.parameters) value = Substitute(value, inner.parameters);

    std::vector<xml_node> roots;
    for (const xml_node node : nodes)
        for (const xml_node made : ExpandElement(node, inner, {target.parent, target.before})) roots.push_back(made);
    // Surplus nodes stay in the tree, but the caller gets just the first, and the error is already
    // noted.
    if (roots.size() != 1) errors_.Add(At(definition), "this must come to exactly one node");
    return roots.empty() ? xml_node() : roots.front();
}

// Walks down from the used copy by child names, so path="panel/title" means the child "title" of
// its child "panel". Clips are passed over, since they may have names as well. Outside a use
// `used` is null, which ends in the same error as a wrong path.
void LayoutExpander::ExpandSet(xml_node source, Parameters attributes, const Context& context, xml_node used) {
    const std::string path = Take(attributes, "path").value_or("");
    for (const std::string_view step : engine::Attributes::Split(path, "/"))
        used = used.find_child(
            [step](xml_node child) { return !Is(child, "clip") && step == child.attribute("name").value(); });
    if (!used) return errors_.Add(At(source), fmt::format("<set> finds no node \"{}\" in what is used", path));
    Apply(used, attributes, context, At(source));
    ExpandChildren(source, context, {used});
}

void LayoutExpander::ExpandChildren(xml_node source, const Context& context, const Target& target) {
    for (const xml_node child : source.children()) ExpandElement(child, context, target);
}

// Later calls overwrite earlier ones attribute by attribute, which is how a use or a <set>
// overrides a definition. The node's `at` likewise becomes the place that applied last.
void LayoutExpander::Apply(xml_node node, Parameters attributes, const Context& context, const std::string& at) {
    AddStyles(attributes, context, at);
    SetAttribute(node, "at", at);
    if (const auto clip = Take(attributes, "anim")) {
        // The old clip goes even when the new name is empty, so anim="" takes away the animation
        // that a part brought.
        node.remove_child(OwnClip(node));
        if (!clip->empty()) FillClip(node.append_child("clip"), *clip, context, at);
    }
    for (const auto& [name, value] : attributes)
        SetAttribute(node, name.c_str(), name == "text" ? WithLineBreaks(value) : value);
}

// Fills in what the element does not say itself. With style="a b", b is merged first and a then
// adds what is still missing, so b wins over a and the element's own attributes win over both.
void LayoutExpander::AddStyles(Parameters& attributes, const Context& context, const std::string& at, int depth) {
    const std::string names = Take(attributes, "style").value_or("");
    if (depth > kDeepest) return errors_.Add(at, "this style builds on itself");
    const auto styles = Words(names);
    // Merging keeps what is there, so the last style goes first.
    for (auto name = styles.rbegin(); name != styles.rend(); ++name) {
        const xml_node style = Look(&Catalog::Scope::styles, "style", std::string(*name), context, at);
        // Evaluated in the context of the element that names it, so a style can use the parameters
        // in force there.
        Parameters inherited = Evaluate(style, context);
        inherited.erase("name");
        // Resolves the styles beneath this one before merging, so a style wins over those it
        // builds on. It also takes out the `style` attribute.
        AddStyles(inherited, context, At(style), depth + 1);
        attributes.merge(inherited);
    }
}

void LayoutExpander::FillClip(xml_node clip, const std::string& name, const Context& context, const std::string& at) {
    const xml_node shared = Look(&Catalog::Scope::clips, "clip", name, context, at);
    Parameters attributes = Evaluate(shared, context);
    // OwnClip knows a node's own clip by its lack of a name, so the shared name must not be
    // copied.
    attributes.erase("name");
    Apply(clip, attributes, context, at);
    ExpandChildren(shared, context, {clip});
}

// Runs on the finished node, so attributes that came through a style are checked as well. The
// catalog declares a component's attributes as a list of words under its type.
void LayoutExpander::CheckComponent(xml_node component) {
    Parameters attributes = AttributesOf(component);
    const std::string type = Take(attributes, "type").value_or("");
    const auto declared = catalog_.components.find(type);
    if (declared == catalog_.components.end())
        return errors_.Add(At(component), fmt::format("no component '{}' is declared", type));
    for (const std::string_view known : Words(declared->second)) attributes.erase(std::string(known));
    for (const auto& [name, value] : attributes)
        errors_.Add(At(component), fmt::format("unknown attribute '{}'", name));
}

Parameters LayoutExpander::Evaluate(xml_node source, const Context& context) {
    Parameters attributes = AttributesOf(source);
    // Text inside an element stands in for a `text` attribute, with line ends and indentation
    // reduced to single spaces.
    if (const auto words = Words(source.child_value()); !words.empty())
        attributes["text"] = fmt::to_string(fmt::join(words, " "));
    for (auto& [name, value] : attributes) {
        value = Substitute(value, context.parameters);
        CheckSubstituted(value, At(source), errors_);
    }
    return attributes;
}

// Searches the scopes from the innermost outwards and turns to the bundles only after that, so a
// local definition hides one of the same name in a bundle. A miss is reported here and answered
// with a null node.
xml_node LayoutExpander::Look(Table table, std::string_view kind, const std::string& name, const Context& context,
                              const std::string& at) {
    for (auto scope = context.scopes.rbegin(); scope != context.scopes.rend(); ++scope)
        if (const auto found = ((*scope)->*table).find(name); found != ((*scope)->*table).end()) return found->second;
    const auto* entry =
        catalog_
            .Find(
                name, context.bundles, [table](const auto& bundle) -> auto& { return bundle.scope.*table; })
            .second;
    if (!entry) errors_.Add(at, fmt::format("no {} '{}'", kind, name));
    return entry ? entry->second : xml_node();
}

} // namespace assetbuilder
