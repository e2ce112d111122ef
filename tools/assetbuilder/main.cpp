/*
 * Runs the asset build from the command line and prints the errors that it returns. The exit
 * status is 0 for a clean build, 1 when there were errors and 2 for a wrong number of arguments.
 */
#include "assetbuilder/Builder.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: kestrova-assets SOURCE_DIR ILLUSTRATIONS_JSON BUNDLE_DIR [PREVIEW_DIR]\n"
                     "PREVIEW_DIR gets each sprite as BUNDLE/NAME.png and each sound as BUNDLE/NAME.ogg.\n"
                     "KESTROVA_ASSET_CACHE moves the cache.\n";
        return 2;
    }
    // Null when the variable is unset; the default folder is relative to the working directory.
    const char* cache = std::getenv("KESTROVA_ASSET_CACHE");
    const auto errors = assetbuilder::Build({.sources = argv[1],
                                             .illustrations = argv[2],
                                             .output = argv[3],
                                             .cache = cache ? cache : ".cache/assets",
                                             .preview = argc == 5 ? argv[4] : ""});
    for (const std::string& error : errors) std::cerr << error << '\n';
    return errors.empty() ? 0 : 1;
}
