/*
 * Checks the shipped audio clips themselves: that they can be found, have plausible lengths and
 * fade out properly. SecondsOf looks up a clip's stated length, while LoudnessOf decodes the Ogg
 * data and measures its samples. Both open the bundle by name on every call, after the test has
 * started the game.
 */
#include "engine/assets/Bundles.h"
#include "support/GameTest.h"

#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

class SoundAssetsTest : public GameTest {
protected:
    // A missing bundle or clip gives 0 seconds. Checks with an upper limit would accept that 0, so
    // the expectation in here is what reports the missing clip.
    static float SecondsOf(const std::string& bundle, const std::string& name) {
        const auto source = engine::Bundles::Get().Open(bundle);
        const auto clip = source ? source->FindAudio(name) : nullptr;
        EXPECT_TRUE(clip && clip->readOgg().starts_with("OggS")) << bundle << ':' << name;
        return clip ? clip->seconds : 0;
    }

    /// The RMS of the whole clip and of its last `seconds`, over all channels.
    static std::pair<double, double> LoudnessOf(const std::string& bundle, const std::string& name, double seconds) {
        // A clip that is missing or can't be decoded gives {0, 0}, which fails the caller's lower
        // limit on loudness.
        const auto source = engine::Bundles::Get().Open(bundle);
        const auto clip = source ? source->FindAudio(name) : nullptr;
        const std::string ogg = clip ? clip->readOgg() : "";
        int channels = 0, rate = 0;
        short* decoded = nullptr;
        const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                                    static_cast<int>(ogg.size()), &channels, &rate, &decoded);
        // The decoder allocates the buffer with malloc, so it has to be released with free. On
        // failure the pointer stays null, which free accepts.
        const std::unique_ptr<short, decltype(&std::free)> owner(decoded, &std::free);
        if (frames <= 0) return {0, 0};
        // Samples of the channels are interleaved, so frame numbers are multiplied by the channel
        // count. With 2 channels and 1000 frames, starting at 900 sums samples 1800 to 1999 and
        // divides by 200. Dividing by 32768 brings 16-bit samples to a scale of 0 to 1.
        const auto rms = [&](int from) {
            double sum = 0;
            for (int i = from * channels; i < frames * channels; ++i) sum += double(decoded[i]) * decoded[i];
            return std::sqrt(sum / ((frames - from) * channels)) / 32768;
        };
        // At 44100 Hz, 0.02 seconds are the last 882 frames. The max keeps the start at 0 for a
        // clip shorter than that.
        return {rms(0), rms(std::max(0, frames - static_cast<int>(seconds * rate)))};
    }
};

// The game passes over a missing clip in silence, so nothing else would notice.
TEST_F(SoundAssetsTest, EveryClipThatTheGamePlaysIsThere) {
    Start();
    for (int number = 1; number <= 75; ++number) EXPECT_LT(SecondsOf("audio", std::to_string(number)), 1.1f) << number;
    for (const char* name : {"click_cmn",           "store_ui_pop",     "ui_pop",           "ui_close",
                             "exp_close",           "collect_all_ui",   "cash_fly_show",    "diamond_fly_show",
                             "diamond_fly_collect", "daily_sign_show",  "daily_sign_close", "match_start",
                             "start_time_down",     "tool_btn_can_use", "block_error",      "bingo",
                             "font_fullhouse",      "round_over",       "round_over_d",     "round_over_dd",
                             "round_over_ddd",      "round_score_show"})
        EXPECT_GT(SecondsOf("audio", name), 0.03f) << name;

    for (int skin = 0; skin < 8; ++skin) {
        const std::string bundle = "skin" + std::to_string(skin);
        EXPECT_GT(SecondsOf(bundle, "bgm_hall"), 20) << bundle;
        // The two lengths are compared with each other, so a skin may have music of any length as
        // long as the fast version is shorter.
        EXPECT_LT(SecondsOf(bundle, "bgm_game_fast"), SecondsOf(bundle, "bgm_game")) << bundle;
    }
    const std::pair<const char*, const char*> effects[] = {
        {"skin1", "ding"}, {"skin2", "water_flow"}, {"skin2", "cup_full"}, {"skin3", "cheer"}, {"skin6", "merge"}};
    for (const auto& [bundle, name] : effects) EXPECT_GT(SecondsOf(bundle, name), 0.3f) << name;
}

// A call cut off while it still sounds ends in a click, which a listener takes for one more consonant.
TEST_F(SoundAssetsTest, EveryCallDiesAwayBeforeItEnds) {
    Start();
    for (int number = 1; number <= 75; ++number) {
        const auto [whole, end] = LoudnessOf("audio", std::to_string(number), 0.02);
        // The floor rules out a nearly silent clip, whose fade would prove nothing.
        EXPECT_GT(whole, 0.03) << number;
        // The last 20 ms must have less than a tenth of the whole clip's RMS, which is 20 dB
        // quieter.
        EXPECT_LT(end, whole / 10) << number;
    }
}

} // namespace
