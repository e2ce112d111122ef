#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetbuilder {

/// Where one sound is made: a folder of takes, gone with this object, and the steps that lead from take to take.
/// Every step throws when its program fails.
class Studio {
public:
    using Take = std::filesystem::path;

    /// In decibels below full scale.
    struct Levels {
        float peak = 0;
        float loudest = 0; ///< the RMS of the loudest twentieth of a second
        float average = 0; ///< the RMS of the whole
    };

    explicit Studio(std::filesystem::path folder);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    /// `arguments` are those of sox's `synth`.
    Take Synthesise(const std::string& arguments);
    Take Speak(const std::string& words);
    Take Perform(const std::filesystem::path& midi);

    /// `effects` is a chain of sox effects.
    Take Apply(const Take& take, const std::string& effects);
    Take Mix(const std::vector<Take>& takes);
    static Levels Measure(const Take& take);
    static float SecondsOf(const Take& take);
    static void Encode(const Take& take, float gain, const std::filesystem::path& ogg);

    /// A name in the folder that is not yet taken.
    std::filesystem::path NewFile(const std::string& ending);

private:
    Take Sox(std::vector<std::string> inputs, const std::string& effects);

    std::filesystem::path folder_;
    int files_ = 0;
};

} // namespace assetbuilder
