#pragma once

#include "assetbuilder/Catalog.h"
#include "assetbuilder/audio/Recipe.h"

namespace assetbuilder {

/// The recipe of an ABC file, a <sound> or a <music> of the given bundle. Whatever is wrong with it goes to `errors`.
Recipe ReadRecipe(const Catalog::Audio& audio, const std::string& bundle, const Catalog& catalog, Diagnostics& errors);

} // namespace assetbuilder
