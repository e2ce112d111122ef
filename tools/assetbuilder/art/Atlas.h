#pragma once

#include "assetbuilder/BundleFile.h"
#include "assetbuilder/art/Raster.h"
#include "assetbuilder/support/Parallel.h"

namespace assetbuilder {

/// Packs a bundle's rendered sprites into pages, folder by folder so that one screen's art lies together, and enters
/// them in the bundle. The pages' pictures are made by the jobs that this adds.
void PackSprites(const std::vector<Raster>& rasters, const Cache& cache, BundleFile& file, std::vector<Job>& jobs);

} // namespace assetbuilder
