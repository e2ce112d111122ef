/*
 * Reads XML through pugixml and fills in the "${name}" placeholders found in it. Loading stamps
 * each element with its place as an attribute, so code that holds only a node can still say where
 * an error lies, and AttributesOf leaves that stamp out again. Substitution passes over names that
 * it doesn't know, and CheckSubstituted turns the first one left into an error.
 */
#include "assetbuilder/support/Xml.h"

#include "assetbuilder/support/System.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace assetbuilder {

bool LoadXml(const std::filesystem::path& path, pugi::xml_document& document, Diagnostics& errors) {
    const std::string text = ReadFile(path);
    // Filled from front to back and so in ascending order, which the binary search below needs.
    std::vector<std::ptrdiff_t> lineEnds;
    for (std::ptrdiff_t i = 0; i < std::ssize(text); ++i)
        if (text[i] == '\n') lineEnds.push_back(i);
    const auto place = [&](std::ptrdiff_t offset) {
        return fmt::format("{}:{}", path.string(), std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
    };

    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
        errors.Add(place(parsed.offset), fmt::format("malformed XML: {}", parsed.description()));
        return false;
    }
    ForEachElement(document, [&](pugi::xml_node element) {
        const std::string at = place(element.offset_debug());
        // pugixml accepts a repeated attribute, so it is looked for here. Such an error doesn't
        // stop the loading: the result is still true, and only `errors` tells.
        std::set<std::string_view> names;
        for (const pugi::xml_attribute attribute : element.attributes())
            if (!names.insert(attribute.name()).second)
                errors.Add(at, fmt::format("'{}' is given twice", attribute.name()));
        // Set after the check above, so the stamp itself never counts as a repeat.
        SetAttribute(element, "at", at);
    });
    return true;
}

std::string ToText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)).set_value(value.c_str());
}

Parameters AttributesOf(pugi::xml_node element) {
    Parameters all;
    for (const pugi::xml_attribute attribute : element.attributes()) all[attribute.name()] = attribute.value();
    all.erase("at");
    return all;
}

// With a=b and x_b=1, "${x_${a}}" becomes "${x_b}" and then "1". The search moves only towards the
// front, so it ends even if a value contains its own placeholder.
std::string Substitute(std::string text, const Parameters& parameters) {
    // From the back, so that an inner name is done before the one round it.
    for (std::size_t open = text.rfind("${"); open != std::string::npos;
         open = open ? text.rfind("${", open - 1) : std::string::npos) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) continue;
        if (const auto found = parameters.find(text.substr(open + 2, close - open - 2)); found != parameters.end())
            text.replace(open, close - open + 1, found->second);
    }
    return text;
}

void SubstituteInTree(pugi::xml_node node, const Parameters& parameters) {
    if (node.type() == pugi::node_pcdata) node.set_value(Substitute(node.value(), parameters).c_str());
    for (pugi::xml_attribute attribute : node.attributes())
        attribute.set_value(Substitute(attribute.value(), parameters).c_str());
    for (const pugi::xml_node child : node.children()) SubstituteInTree(child, parameters);
}

void CheckSubstituted(std::string_view text, const std::string& at, Diagnostics& errors) {
    // The piece is cut just before its '}', and the "}}" in the format puts one back.
    if (const std::size_t open = text.find("${"); open != std::string_view::npos)
        errors.Add(at, fmt::format("no parameter {}}}", text.substr(open, text.find('}', open) - open)));
}

std::vector<float> Numbers(const std::string& text) {
    std::vector<float> numbers;
    std::istringstream stream(text);
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

} // namespace assetbuilder
