#pragma once

#include "assetbuilder/Catalog.h"

namespace assetbuilder {

/// Rewrites every sprite name in an expanded layout of `bundle` as "bundle:name", and adds to the catalog the
/// illustrations that it shows.
void LinkSprites(pugi::xml_node root, const std::string& bundle, Catalog& catalog, Diagnostics& errors);

} // namespace assetbuilder
