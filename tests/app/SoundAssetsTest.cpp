#include "engine/assets/Bundles.h"
#include "support/GameTest.h"

namespace {

class SoundAssetsTest : public GameTest {
protected:
    static float SecondsOf(const std::string& bundle, const std::string& name) {
        const auto source = engine::Bundles::Get().Open(bundle);
        const auto clip = source ? source->FindAudio(name) : nullptr;
        EXPECT_TRUE(clip && clip->readOgg().starts_with("OggS")) << bundle << ':' << name;
        return clip ? clip->seconds : 0;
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
        EXPECT_LT(SecondsOf(bundle, "bgm_game_fast"), SecondsOf(bundle, "bgm_game")) << bundle;
    }
    const std::pair<const char*, const char*> effects[] = {
        {"skin1", "ding"}, {"skin2", "water_flow"}, {"skin2", "cup_full"}, {"skin3", "cheer"}, {"skin6", "merge"}};
    for (const auto& [bundle, name] : effects) EXPECT_GT(SecondsOf(bundle, name), 0.3f) << name;
}

} // namespace
