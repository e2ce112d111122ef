#pragma once

namespace engine {

class Attributes;
struct NodeData;

/// Reads the attributes that any node may have. What is absent stays as the node's components have set it.
void ReadNodeAttributes(Attributes& attributes, NodeData& node);

} // namespace engine
