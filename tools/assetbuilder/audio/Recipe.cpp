#include "assetbuilder/audio/Recipe.h"

#include <fmt/format.h>

#include <algorithm>

namespace assetbuilder {

namespace {

constexpr int kRevision = 2; // raise it when the same recipe should sound different: it is part of the cache's key

// In decibels. Music stays well under the calls, and there is room for several sounds at once.
constexpr float kSoundLevel = -17;
constexpr float kMusicLevel = -28;
constexpr float kCeiling = -5;
constexpr float kHeadroom = -12;

// The sound starts where it is first heard; the fade only takes the click out of that cut.
constexpr auto kTrimStart = "gain -n -1 silence 1 1s -54d fade 0.001";
// Where the sound itself ends, and where even its faintest ringing does.
constexpr auto kTrimSound = "reverse silence 1 1s -46d reverse";
constexpr auto kTrimRinging = "reverse silence 1 1s -80d reverse";
// In seconds: what is kept after the sound, and the fade at the end. A word dies away quickly: cut where it ends, it
// would close with a click that sounds like one more consonant.
constexpr float kTail = 0.09f;
constexpr float kFadeOut = 0.06f;

Studio::Take Record(const Recipe::Layer& layer, Studio& studio) {
    if (layer.kind == Recipe::Layer::Kind::Synth) return studio.Synthesise(layer.source);
    if (layer.kind == Recipe::Layer::Kind::Speech) return studio.Speak(layer.source);
    return Tune{layer.source}.Perform(studio).take;
}

/// Loses the silence at both ends, but keeps a moment of what still rings after the sound, and fades that out.
Studio::Take Trim(const Studio::Take& take, Studio& studio) {
    const auto started = studio.Apply(take, kTrimStart);
    const float end = std::min(Studio::SecondsOf(studio.Apply(started, kTrimSound)) + kTail,
                               Studio::SecondsOf(studio.Apply(started, kTrimRinging)));
    if (end <= 0) return started;
    return studio.Apply(started, fmt::format("trim 0 {0:.6f} fade h 0 {0:.6f} {1:.6f}", end, std::min(end, kFadeOut)));
}

Studio::Take MakeSound(const Recipe& recipe, Studio& studio) {
    std::vector<Studio::Take> takes;
    for (const Recipe::Layer& layer : recipe.layers) {
        const auto take = studio.Apply(Record(layer, studio), fmt::format("gain {} {}", kHeadroom, layer.effects));
        for (const float time : layer.times)
            takes.push_back(studio.Apply(take, fmt::format("gain -n {} pad {}", kHeadroom + layer.gain, time)));
    }
    return Trim(studio.Apply(studio.Mix(takes), recipe.effects), studio);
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
