/*
 * Makes, alters and measures sound by running sox, soxi, text2wave and fluidsynth. A Take is the
 * path of a file in the studio's folder, which the constructor creates and the destructor deletes,
 * so takes last only as long as their Studio. Each processing step writes a new file and leaves
 * its input alone, so one take can feed several others.
 */
#include "assetbuilder/audio/Studio.h"

#include "assetbuilder/support/System.h"
#include "engine/layout/Attributes.h"

#include <fmt/core.h>

#include <cmath>

namespace assetbuilder {

namespace {

constexpr auto kRate = "44100";
constexpr auto kVoice = "(voice_cmu_us_slt_arctic_hts)";
constexpr auto kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

float Figure(const std::string& statistics, std::string_view label) {
    // Reads the number after the label. Sox gives "-inf" as the level of pure silence; that and a
    // missing label both end in the error.
    const std::size_t at = statistics.find(label);
    const float figure = at == std::string::npos ? NAN : std::strtof(&statistics[at + label.size()], nullptr);
    if (!std::isfinite(figure)) throw std::runtime_error("this sound is silent");
    return figure;
}

} // namespace

Studio::Studio(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

Studio::~Studio() {
    // Collecting the error keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Studio::Take Studio::Synthesise(const std::string& arguments) {
    return Sox({"-r", kRate, "-c", "1", "-n"}, "synth " + arguments);
}

Studio::Take Studio::Speak(const std::string& words) {
    const auto text = NewFile(".txt");
    Take take = NewFile(".wav");
    WriteFile(text, words);
    Run({"text2wave", "-eval", kVoice, "-o", take, text});
    return take;
}

Studio::Take Studio::Perform(const std::filesystem::path& midi) {
    Take take = NewFile(".wav");
    // Unpacking only the instruments that play takes a quarter of the time.
    Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", kRate, "-O", "s32", "-F", take, kSoundFont,
         midi});
    return take;
}

Studio::Take Studio::Apply(const Take& take, const std::string& effects) {
    return Sox({take}, effects);
}

Studio::Take Studio::Mix(const std::vector<Take>& takes) {
    // Sox needs at least two inputs to mix, so a single take is handed back as the same file.
    if (takes.size() == 1) return takes.front();
    // Sox scales each of n inputs by 1/n here, which keeps their balance but lowers the whole.
    std::vector<std::string> inputs{"-m"};
    inputs.insert(inputs.end(), takes.begin(), takes.end());
    return Sox(std::move(inputs), "");
}

Studio::Levels Studio::Measure(const Take& take) {
    // The padding lets a click that is shorter than the window be measured too.
    const std::string statistics = Run({"sox", take, "-n", "pad", "0.3", "0.3", "stats"});
    // The last figure covers the padding too: a steady sound of one second reads about 2 dB lower.
    return {Figure(statistics, "Pk lev dB"), Figure(statistics, "RMS Pk dB"), Figure(statistics, "RMS lev dB")};
}

float Studio::SecondsOf(const Take& take) {
    return std::stof(Run({"soxi", "-V1", "-D", take}));
}

void Studio::Encode(const Take& take, float gain, const std::filesystem::path& ogg) {
    // Sox picks the format by the file's ending. The gain is in decibels.
    Run({"sox", "-R", take, "-C", "3", ogg, "gain", std::to_string(gain)});
}

std::filesystem::path Studio::NewFile(const std::string& ending) {
    // One counter serves all endings: a first call of Speak makes 0.txt and 1.wav.
    return folder_ / fmt::format("{}{}", files_++, ending);
}

Studio::Take Studio::Sox(std::vector<std::string> inputs, const std::string& effects) {
    Take take = NewFile(".wav");
    std::vector<std::string> command = std::move(inputs);
    command.insert(command.begin(), {"sox", "-R"}); // the same noise in every build
    // Every take made here gets the same rate, channels and depth, so takes can be mixed freely. A
    // whole command reads "sox -R 0.wav -r 44100 -c 2 -b 32 1.wav gain -3".
    command.insert(command.end(), {"-r", kRate, "-c", "2", "-b", "32", take});
    // Each word becomes one argument, with no quoting, so an argument can't contain a blank.
    for (const std::string_view word : engine::Attributes::Split(effects, " \t\r\n")) command.emplace_back(word);
    Run(command);
    return take;
}

} // namespace assetbuilder
