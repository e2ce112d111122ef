#pragma once

#include "assetbuilder/support/Diagnostics.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>

namespace assetbuilder {

using Parameters = std::map<std::string, std::string>;

/// Gives every element the attribute `at`, its "file:line". False, with an error, for malformed XML.
bool LoadXml(const std::filesystem::path& path, pugi::xml_document& document, Diagnostics& errors);
std::string ToText(pugi::xml_node node);

inline std::string At(pugi::xml_node element) {
    return element.attribute("at").value();
}
inline bool Is(pugi::xml_node element, std::string_view tag) {
    return tag == element.name();
}
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value);
/// All attributes but `at`.
Parameters AttributesOf(pugi::xml_node element);

/// Replaces each "${name}" that `parameters` has, and leaves the others.
std::string Substitute(std::string text, const Parameters& parameters);
/// The same in every attribute and text on and below `node`.
void SubstituteInTree(pugi::xml_node node, const Parameters& parameters);
/// An error for the first "${name}" still in `text`.
void CheckSubstituted(std::string_view text, const std::string& at, Diagnostics& errors);

/// Parents first.
template<class F>
void ForEachElement(pugi::xml_node node, F&& visit) {
    if (node.type() == pugi::node_element) visit(node);
    for (const pugi::xml_node child : node.children()) ForEachElement(child, visit);
}

/// The numbers in a text such as "12 0.5"; those before the first thing that isn't one.
std::vector<float> Numbers(const std::string& text);

} // namespace assetbuilder
