#pragma once

#include "assetbuilder/Catalog.h"

namespace assetbuilder {

/// Spells a layout out as plain nodes: no styles, parts, inclusions, repeats or parameters are left, and each clip
/// stands inside the node that plays it.
class LayoutExpander {
public:
    LayoutExpander(const Catalog& catalog, std::string bundle, Diagnostics& errors);

    void Expand(const std::string& name, const Catalog::Layout& layout, pugi::xml_document& flat);

private:
    /// What names mean at some place of the sources.
    struct Context {
        Parameters parameters;
        std::vector<const Catalog::Scope*> scopes; ///< innermost last
        std::vector<std::string> bundles;
        int depth = 0;
    };

    /// Where expanded elements go.
    struct Target {
        pugi::xml_node parent;
        pugi::xml_node before; ///< at the end when empty
        pugi::xml_node used;   ///< the copy that a <set> refers to
    };

    using Table = std::map<std::string, pugi::xml_node> Catalog::Scope::*;

    /// These answer the elements that they made.
    std::vector<pugi::xml_node> ExpandElement(pugi::xml_node source, const Context& context, const Target& target);
    std::vector<pugi::xml_node> ExpandRepeat(pugi::xml_node source, const Parameters& attributes,
                                             const Context& context, const Target& target);
    pugi::xml_node ExpandUse(pugi::xml_node source, Parameters attributes, const Context& context,
                             const Target& target);
    pugi::xml_node ExpandDefinition(pugi::xml_node definition, const std::vector<pugi::xml_node>& nodes,
                                    Parameters& given, Context inner, const Target& target);
    void ExpandSet(pugi::xml_node source, Parameters attributes, const Context& context, pugi::xml_node used);
    void ExpandChildren(pugi::xml_node source, const Context& context, const Target& target);

    /// Writes attributes onto a node, through the styles and the clip that they name.
    void Apply(pugi::xml_node node, Parameters attributes, const Context& context, const std::string& at);
    void AddStyles(Parameters& attributes, const Context& context, const std::string& at, int depth = 0);
    void FillClip(pugi::xml_node clip, const std::string& name, const Context& context, const std::string& at);
    void CheckComponent(pugi::xml_node component);

    Parameters Evaluate(pugi::xml_node source, const Context& context);
    pugi::xml_node Look(Table table, std::string_view kind, const std::string& name, const Context& context,
                        const std::string& at);

    const Catalog& catalog_;
    std::string bundle_;
    Diagnostics& errors_;
};

} // namespace assetbuilder
