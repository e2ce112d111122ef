/*
 * Turns an ABC score into a recorded take with the length of its music. A performance writes the
 * score into the studio's folder, has abc2midi convert it, lets the studio play the MIDI, and
 * times the same MIDI through mftext. A variation is a new tune with another tempo and key,
 * performed in the same way.
 */
#include "assetbuilder/audio/Tune.h"

#include "assetbuilder/support/Diagnostics.h"
#include "assetbuilder/support/System.h"
#include "engine/layout/Attributes.h"

#include <fmt/core.h>

#include <cmath>

namespace assetbuilder {

namespace {

/// 0 when the label isn't there.
long NumberAfter(std::string_view line, std::string_view label) {
    const std::size_t at = line.find(label);
    return at == std::string_view::npos ? 0 : std::atol(std::string(line.substr(at + label.size())).c_str());
}

/// abc2midi plays on after most slips, and only mentions them.
void ThrowAtFirstSlip(const std::string& printed, const std::string& file) {
    for (const std::string_view line : engine::Attributes::Split(printed, "\n")) {
        if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
        const std::string message(line.substr(line.find(": ") + 2));
        if (file.empty()) throw std::runtime_error(message);
        throw SourceError(fmt::format("{}:{}", file, std::max(NumberAfter(line, "line-char "), 1L)), message);
    }
}

double SecondsOf(const std::filesystem::path& midi) {
    const std::string events = Run({"mftext", midi});
    long ticks = 0;
    for (const std::string_view event : engine::Attributes::Split(events, "\n"))
        ticks = std::max(ticks, NumberAfter(event, "Time="));
    // A track ends a few ticks after its last bar.
    const double quavers = std::round(2.0 * double(ticks) / double(NumberAfter(events, "division=")));
    // With division=480 and a last event at tick 3845, 16.02 quavers round to 16, and at 500000
    // microseconds a quarter note that makes 4 seconds.
    return quavers / 2 * double(NumberAfter(events, "microseconds-per-MIDI-quarter-note=")) / 1e6;
}

} // namespace

Tune Tune::Varied(float speed, int semitones) const {
    const std::size_t field = abc.find("\nQ:");
    // A miss carries npos through the later searches, so the one check below covers all three.
    const std::size_t equals = abc.find('=', field);
    const std::size_t end = abc.find('\n', equals);
    if (end == std::string::npos) throw std::runtime_error("the tune needs a tempo such as Q:1/4=120");
    const long tempo = std::lround(speed * float(NumberAfter(abc.substr(equals), "=")));
    // The copy gets no file, because the added transpose line shifts the line numbers after it.
    return {fmt::format("{}={}\n%%MIDI transpose {}{}", abc.substr(0, equals), tempo, semitones, abc.substr(end))};
}

Tune::Performance Tune::Perform(Studio& studio) const {
    const auto score = studio.NewFile(".abc");
    const auto midi = studio.NewFile(".mid");
    WriteFile(score, abc);
    ThrowAtFirstSlip(Run({"abc2midi", score, "-o", midi}), file);
    return {studio.Perform(midi), SecondsOf(midi)};
}

} // namespace assetbuilder
