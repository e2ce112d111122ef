/*
 * Builds all bundles in stages: it catalogues the sources, flattens the layouts, composes pictures
 * and reads sound recipes, renders these as jobs, packs the results, and writes the bundles last.
 * The stages share one `Diagnostics`, so mistakes from many sources come back together, and it is
 * checked before packing and again before writing. Jobs hold references into the local containers,
 * which therefore must not move their elements until `RunAll` is done.
 */
#include "assetbuilder/Builder.h"

#include "assetbuilder/BundleFile.h"
#include "assetbuilder/art/Atlas.h"
#include "assetbuilder/art/SvgComposer.h"
#include "assetbuilder/audio/RecipeReader.h"
#include "assetbuilder/layout/LayoutExpander.h"
#include "assetbuilder/layout/SpriteLinker.h"
#include "assetbuilder/support/Parallel.h"
#include "engine/layout/LayoutReader.h"

namespace assetbuilder {

namespace {

// The catalog is not const because expanding a layout can add the illustrations that it asks for.
void AddLayouts(Catalog& catalog, const std::string& bundle, BundleFile& file, Diagnostics& errors) {
    for (const auto& [name, layout] : catalog.bundles[bundle].layouts) {
        pugi::xml_document flat;
        LayoutExpander(catalog, bundle, errors).Expand(name, layout, flat);
        LinkSprites(flat.document_element(), bundle, catalog, errors);
        for (const auto& error : engine::CheckLayout(ToText(flat))) errors.Add(error.at, error.message);
        // The `at` attributes tell where an element was written. They go only after linking and
        // checking, so that errors can still name the source, and the bundle does without them.
        ForEachElement(flat, [](pugi::xml_node element) { element.remove_attribute("at"); });
        file.AddLayout(name, ToText(flat));
    }
}

// `ogg` and `seconds` mean nothing until `Render` has run.
struct Sound {
    std::string bundle;
    std::string name;
    Recipe recipe;
    std::filesystem::path ogg;
    float seconds = 0;

    void Render(const Cache& cache) {
        ogg = recipe.Render(cache);
        seconds = Studio::SecondsOf(ogg);
    }
};

// A recipe with mistakes is still added to the list, so the caller must look at `errors` before it
// renders any.
std::vector<Sound> ReadSounds(const Catalog& catalog, Diagnostics& errors) {
    std::vector<Sound> sounds;
    for (const auto& [bundle, contents] : catalog.bundles)
        for (const auto& [name, audio] : contents.audio)
            sounds.push_back({bundle, name, ReadRecipe(audio, bundle, catalog, errors)});
    return sounds;
}

// Reads the rendered files, so the raster jobs must have run.
void WritePreviews(const std::vector<Raster>& rasters, const std::filesystem::path& folder) {
    for (const Raster& raster : rasters) WriteFile(folder / (raster.name + ".png"), ReadFile(raster.png));
}

} // namespace

// The try block spans the whole function, so an exception, such as that for a source folder that
// doesn't exist, also becomes an error string. It is then the only one returned, without those
// gathered before.
std::vector<std::string> Build(const Options& options) try {
    Diagnostics errors;
    const Cache cache(options.cache);
    Catalog catalog(options.sources, errors);
    const Illustrations illustrations(options.illustrations);

    std::map<std::string, BundleFile> files;
    for (const auto& [bundle, contents] : catalog.bundles) {
        // `files[bundle]` creates the entry, so a bundle without layouts or texts gets its file
        // too.
        AddLayouts(catalog, bundle, files[bundle], errors);
        for (const auto& [name, path] : contents.texts) files[bundle].AddText(name, ReadFile(path));
    }

    // Only now are all sprites known, since layouts ask for illustrations.
    std::map<std::string, std::vector<Raster>> rasters;
    std::vector<Job> jobs;
    for (const auto& [bundle, contents] : catalog.bundles) {
        for (const auto& [name, sprite] : contents.sprites)
            if (auto raster = SvgComposer(catalog, illustrations, bundle, errors).Compose(name, sprite))
                rasters[bundle].push_back(std::move(*raster));
        // The jobs are made only once this bundle's vector is full, because a later `push_back`
        // could move the rasters that they refer to.
        for (Raster& raster : rasters[bundle]) jobs.push_back({raster.at, [&] { raster.Render(cache); }});
    }
    std::vector<Sound> sounds = ReadSounds(catalog, errors);
    // With any error so far, sounds are not rendered, but the pictures still are, so their errors
    // join the list.
    if (errors.Empty())
        for (Sound& sound : sounds) jobs.push_back({sound.recipe.at, [&] { sound.Render(cache); }});
    RunAll(jobs, errors);
    if (!errors.Empty()) return errors.All();

    for (const Sound& sound : sounds) {
        files[sound.bundle].AddAudio(sound.name, sound.ogg, sound.seconds);
        if (!options.preview.empty())
            WriteFile(options.preview / sound.bundle / (sound.name + ".ogg"), ReadFile(sound.ogg));
    }

    // The finished jobs must go, or the next `RunAll` would repeat them. Packing adds jobs of its
    // own, and these must be done before `Write` reads the textures.
    jobs.clear();
    for (auto& [bundle, file] : files) {
        if (!options.preview.empty()) WritePreviews(rasters[bundle], options.preview / bundle);
        PackSprites(rasters[bundle], cache, file, jobs);
    }
    RunAll(jobs, errors);
    if (!errors.Empty()) return errors.All();

    jobs.clear();
    for (const auto& entry : files)
        jobs.push_back({entry.first, [&] { entry.second.Write(options.output / entry.first, cache); }});
    RunAll(jobs, errors);
    return errors.All();
} catch (const std::exception& error) {
    return {error.what()};
}

} // namespace assetbuilder
