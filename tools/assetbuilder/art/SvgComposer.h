#pragma once

#include "assetbuilder/Catalog.h"
#include "assetbuilder/art/Illustrations.h"
#include "assetbuilder/art/Raster.h"

namespace assetbuilder {

/// Makes one sprite into an SVG that needs nothing else: shapes get their parameters, and other art, illustrations
/// and shared definitions are copied in under ids that can't collide. One composer serves one sprite.
class SvgComposer {
public:
    SvgComposer(const Catalog& catalog, const Illustrations& illustrations, std::string bundle, Diagnostics& errors);

    std::optional<Raster> Compose(const std::string& name, const Catalog::Sprite& sprite);

private:
    using Ids = std::map<std::string, std::string>;

    /// What the ids and the names of art mean where something is placed.
    struct Context {
        Ids ids;
        std::string bundle;
        pugi::xml_node sheet;
        int depth = 0;
    };

    /// Appends a copy of the art or illustration to `parent`: an <svg>, or a <g> for art with no size.
    pugi::xml_node Place(const std::string& shape, const Parameters& given, pugi::xml_node parent, Context context,
                         const std::string& at);
    pugi::xml_node PlaceIllustration(const std::string& name, pugi::xml_node parent, const std::string& at);
    void IncludeDefinitions(Context& context);
    /// Gives the ids below `node` new names, and spells out the art that it uses.
    void Resolve(pugi::xml_node node, const Context& context);
    void ReplaceUse(pugi::xml_node use, const std::string& shape, const Context& context);
    Ids NewIds(pugi::xml_node node);

    const Catalog& catalog_;
    const Illustrations& illustrations_;
    std::string bundle_;
    Diagnostics& errors_;
    pugi::xml_document document_;
    pugi::xml_node definitions_;
    std::map<pugi::xml_node, Ids> sheets_;
    int renamed_ = 0;
};

} // namespace assetbuilder
