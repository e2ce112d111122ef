/*
 * Turns a catalog entry into a Recipe: a bare tune file, a <sound> made of layers, or a <music>
 * that varies a named tune. ReadRecipe picks the case, and ReadAttributes wraps the reading of
 * each element, so that messages carry its position and leftover attributes are noticed. Most
 * mistakes are recorded and reading goes on, so one run can report several.
 */
#include "assetbuilder/audio/RecipeReader.h"

#include "engine/layout/Attributes.h"

#include <fmt/core.h>

namespace assetbuilder {

namespace {

using engine::Attributes;

/// An attribute that `read` leaves is an error.
void ReadAttributes(pugi::xml_node element, Diagnostics& errors, const std::function<void(Attributes&)>& read) {
    const engine::SpriteFinder noSprites;
    Attributes attributes(noSprites, [&](const std::string& message) { errors.Add(At(element), message); });
    const Parameters written = AttributesOf(element);
    for (const auto& [name, value] : written) attributes.Set(name, value);
    read(attributes);
    // Has to follow `read`, which is what uses the attributes up.
    attributes.ComplainOfUnread();
}

Tune ReadTune(const std::filesystem::path& file) {
    return {ReadFile(file), file.string()};
}

/// Puts a header before a line of notes.
std::string AsTune(const std::string& notes, Attributes& attributes) {
    int program = 0, tempo = 120;
    bool drums = false;
    attributes.Read("program", program);
    attributes.Read("tempo", tempo);
    attributes.Read("drums", drums);
    // A plain note is a sixteenth: at a tempo of 120 a quarter lasts 0.5 seconds, and the note
    // 0.125. Channel 10 is the percussion channel of General MIDI.
    return fmt::format(
        "X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI channel {}\n%%MIDI program {}\n%%MIDI nobeataccents\n{}\n", tempo,
        drums ? 10 : 1, program, notes);
}

Recipe::Layer ReadLayer(pugi::xml_node element, Diagnostics& errors) {
    using Kind = Recipe::Layer::Kind;
    // An element of an unknown kind is reported but still read as a synth layer, so its attributes
    // are checked too.
    Recipe::Layer layer{.source = element.text().get()};
    if (Is(element, "say"))
        layer.kind = Kind::Speech;
    else if (Is(element, "notes"))
        layer.kind = Kind::Notes;
    else if (!Is(element, "synth"))
        errors.Add(At(element), fmt::format("a sound can't hold <{}>", element.name()));
    CheckSubstituted(layer.source, At(element), errors);

    ReadAttributes(element, errors, [&](Attributes& attributes) {
        attributes.Read("effects", layer.effects);
        attributes.Read("gain", layer.gain);
        attributes.Read("times", layer.times);
        // Done inside the callback, so that program, tempo and drums count as read, and only for
        // <notes>; on another layer they are errors.
        if (layer.kind == Kind::Notes) layer.source = AsTune(layer.source, attributes);
    });
    return layer;
}

void ReadSound(pugi::xml_node element, Attributes& attributes, Recipe& recipe, Diagnostics& errors) {
    attributes.Read("effects", recipe.effects);
    // Text and comments between the layers are passed over.
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) recipe.layers.push_back(ReadLayer(child, errors));
    if (recipe.layers.empty()) errors.Add(recipe.at, "a sound needs a <synth>, <notes> or <say>");
}

void ReadMusic(Attributes& attributes, const std::string& bundle, const Catalog& catalog, Recipe& recipe,
               Diagnostics& errors) try {
    std::string name;
    float speed = 1;
    int semitones = 0;
    // All three are read before the tune is looked up, so a wrong name doesn't bring complaints
    // about the others as well.
    attributes.Read("tune", name);
    attributes.Read("speed", speed);
    attributes.Read("transpose", semitones);
    const auto* found = catalog
                            .Find(
                                name, {bundle}, [](const auto& each) -> auto& { return each.audio; })
                            .second;
    // An entry can exist without a tune file, and then it can't be played as music either.
    if (!found || found->second.tune.empty()) return errors.Add(recipe.at, fmt::format("no tune '{}'", name));
    recipe.loop = ReadTune(found->second.tune).Varied(speed, semitones);
} catch (const std::runtime_error& error) {
    // A runtime error from reading or varying the tune is reported at the <music> element, and
    // `loop` stays unset.
    errors.Add(recipe.at, error.what());
}

} // namespace

Recipe ReadRecipe(const Catalog::Audio& audio, const std::string& bundle, const Catalog& catalog, Diagnostics& errors) {
    // Without an element the entry is a tune file by itself, played unvaried and reported at its
    // first line.
    if (!audio.element) return {.at = audio.tune.string() + ":1", .loop = ReadTune(audio.tune)};

    Recipe recipe{.at = At(audio.element)};
    ReadAttributes(audio.element, errors, [&](Attributes& attributes) {
        // Taken so that it doesn't count as unread.
        attributes.Take("name");
        attributes.Read("gain", recipe.gain);
        if (Is(audio.element, "sound"))
            ReadSound(audio.element, attributes, recipe, errors);
        else
            ReadMusic(attributes, bundle, catalog, recipe, errors);
    });
    return recipe;
}

} // namespace assetbuilder
