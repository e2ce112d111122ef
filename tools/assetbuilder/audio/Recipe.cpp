#include "assetbuilder/audio/Recipe.h"

#include <fmt/format.h>

namespace assetbuilder {

namespace {

constexpr int kRevision = 1; // raise it when the same recipe should sound different: it is part of the cache's key

// In decibels. Music stays well under the calls, and there is room for several sounds at once.
constexpr float kSoundLevel = -17;
constexpr float kMusicLevel = -28;
constexpr float kCeiling = -5;
constexpr float kHeadroom = -12;

// The fades only take the click out of the cuts.
constexpr auto kTrimSilence = "gain -n -1 silence 1 1s -54d fade 0.001 reverse silence 1 1s -46d fade 0.015 reverse";

Studio::Take Record(const Recipe::Layer& layer, Studio& studio) {
    if (layer.kind == Recipe::Layer::Kind::Synth) return studio.Synthesise(layer.source);
    if (layer.kind == Recipe::Layer::Kind::Speech) return studio.Speak(layer.source);
    return Tune{layer.source}.Perform(studio).take;
}

Studio::Take MakeSound(const Recipe& recipe, Studio& studio) {
    std::vector<Studio::Take> takes;
    for (const Recipe::Layer& layer : recipe.layers) {
        const auto take = studio.Apply(Record(layer, studio), fmt::format("gain {} {}", kHeadroom, layer.effects));
        for (const float time : layer.times)
            takes.push_back(studio.Apply(take, fmt::format("gain -n {} pad {}", kHeadroom + layer.gain, time)));
    }
    return studio.Apply(studio.Mix(takes), fmt::format("{} {}", recipe.effects, kTrimSilence));
}

/// What rings on after the last bar is laid over the first, as it would be if the band played on.
Studio::Take MakeLoop(const Tune& tune, Studio& studio) {
    const auto [take, seconds] = tune.Perform(studio);
    return studio.Mix({studio.Apply(take, fmt::format("trim 0 {:.6f}", seconds)),
                       studio.Apply(take, fmt::format("trim {0:.6f} {0:.6f}", seconds))});
}

std::string KeyOf(const Recipe& recipe) {
    std::string key =
        fmt::format("audio {}|{}|{}|{}", kRevision, recipe.gain, recipe.effects, recipe.loop ? recipe.loop->abc : "");
    for (const Recipe::Layer& layer : recipe.layers)
        key += fmt::format("|{}|{}|{}|{}|{}", int(layer.kind), layer.source, layer.effects, layer.gain,
                           fmt::join(layer.times, " "));
    return key;
}

} // namespace

std::filesystem::path Recipe::Render(const Cache& cache) const {
    auto ogg = cache.PathOf(KeyOf(*this), ".ogg");
    Cache::Ensure(ogg, [this](const std::filesystem::path& draft) {
        Studio studio(draft.string() + ".takes");
        const Studio::Take take = loop ? MakeLoop(*loop, studio) : MakeSound(*this, studio);
        const Studio::Levels levels = Studio::Measure(take);
        const float toUsual = loop ? kMusicLevel - levels.average : kSoundLevel - levels.loudest;
        Studio::Encode(take, std::min(toUsual + gain, kCeiling - levels.peak), draft);
    });
    return ogg;
}

} // namespace assetbuilder
