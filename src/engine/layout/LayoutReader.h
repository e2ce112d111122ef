#pragma once

#include "engine/layout/Attributes.h"

#include <memory>

namespace engine {

struct NodeData;

struct LayoutError {
    std::string at; ///< the element's `at` attribute, by which the asset builder says where it was written
    std::string message;
};

struct Layout {
    std::shared_ptr<NodeData> root; ///< a sleeping tree; null when the XML is malformed
    std::vector<LayoutError> errors;
};

/// Builds the nodes of a layout in which the asset builder has spelled out every style and inclusion.
Layout ReadLayout(std::string_view flatXml, const SpriteFinder& sprites);

/// What is wrong with a layout, apart from the names of sprites and of the game's components. Needs no engine.
std::vector<LayoutError> CheckLayout(std::string_view flatXml);

} // namespace engine
