/*
 * Runs the whole asset build on small source trees in a temporary folder and judges it from
 * outside, by the error strings it returns and by what the bundles and previews then hold. A test
 * writes its sources first, then builds, and only then opens a bundle, since opening reads what
 * the build left in the output folder. Bundles are opened with the engine's own reader, so writer
 * and reader are tested against each other.
 */
#include "assetbuilder/Builder.h"
#include "assetbuilder/audio/Studio.h"
#include "assetbuilder/support/System.h"
#include "engine/assets/Bundle.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace {

using namespace assetbuilder;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The root has no width, so this is read as a sheet of symbols. The symbol has one, so it becomes
// a sprite without any <sprite> element.
constexpr auto kSheet = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <symbol id="panel" width="80" height="40" data-slice="10" data-density="0.5"><rect width="80" height="40"/></symbol>
</svg>)";
constexpr auto kTuneHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";

class AssetBuilderTest : public testing::Test {
protected:
    // The first folder in `file` names the bundle: "game/Shop.xml" goes into "game".
    void Source(const std::string& file, const std::string& text) { WriteFile(folder / "assets" / file, text); }

    // The values follow the order of the fields in `Options`. The cache stays in the test's
    // folder, so a second build in the same test meets the first one's results.
    std::vector<std::string> BuildAll() {
        WriteFile(folder / "icons.json", R"({"icons":{},"aliases":{}})");
        return Build({folder / "assets", folder / "icons.json", folder / "out", folder / "cache", folder / "preview"});
    }

    // The 8 must match the number of bytes that `BundleFile::Write` puts before the zip.
    auto Open(const std::string& bundle) { return engine::Bundle::Open(folder / "out" / bundle, 8); }

    TempFolder folder;
};

// The middle item of `each` is false, so of three cards only Card0 and Card2 remain. Card2 has
// moved by two steps of 100, to "200 0".
TEST_F(AssetBuilderTest, SpellsOutWhatALayoutUses) {
    Source("common/sheet.svg", kSheet);
    Source("common/looks.xml", R"(<library>
      <style name="small" font-size="30" color="#111"/>
      <style name="price" style="small" color="#222"/>
      <clip name="fade"><track opacity="0: 0; 1: 1"/></clip>
      <part name="card" label="none">
        <image sprite="panel"><slot/><text name="Label" style="price">${label}</text></image>
      </part>
    </library>)");
    Source("game/Shop.xml", R"(<layout><node anim="fade">
      <repeat each="true false true" step="100 0">
        <use part="card" name="Card${i}" label="No. ${i}" if="${item}">
          <node name="Inner"/><set path="Label" font-size="44"/>
        </use>
      </repeat>
    </node></layout>)");
    ASSERT_THAT(BuildAll(), IsEmpty());

    pugi::xml_document flat;
    ASSERT_TRUE(flat.load_string(Open("game")->FindLayout("Shop").value().c_str()));
    // The label shows who wins: "price" overrides the colour of "small", and <set> overrides its
    // font size of 30 with 44. Inner has to stand where the slot was, before the label.
    for (const char* query : {"/node[@name='Shop'][count(image)=2]/clip[not(@name)]/track",
                              "//image[@name='Card2'][@pos='200 0'][@sprite='common:panel']/*[1][@name='Inner']",
                              "//image[@name='Card2']/text[@text='No. 2'][@color='#222'][@font-size='44']"})
        EXPECT_TRUE(flat.select_node(query)) << query;

    const engine::Sprite panel = Open("common")->FindSprite("panel");
    EXPECT_EQ(panel.size, engine::Vec2(80, 40));
    EXPECT_EQ(panel.border.left, 10);
    // At density 0.5 the 80 by 40 drawing takes 40 by 20 pixels, while its size in the layout
    // stays 80 by 40. The uv is a fraction of the page, hence the factor 1024.
    EXPECT_EQ(panel.uv.Size() * 1024.0f, engine::Vec2(40, 20));
}

TEST_F(AssetBuilderTest, ReportsEveryMistakeWithItsLineAndWritesNothing) {
    Source("game/Broken.xml", "<layout>\n<node>\n</layout>");
    Source("game/Wrong.xml", R"(<layout><node>
      <image sprite="ghost"/>
      <node style="plain"/>
      <node anim="wobble"/>
      <use part="gadget"/>
      <node colour="#fff"/>
      <component type="Stranger"/>
    </node></layout>)");
    Source("game/sounds.xml", R"(<library>
      <sound name="beep" volume="2"><synth>0.1 sine 440</synth></sound>
      <sound name="beep"><synth>0.1 sine 440</synth></sound>
      <music name="fast" tune="lost"/>
    </library>)");
    const auto errors = BuildAll();

    const std::pair<const char*, const char*> expected[] = {
        {"Broken.xml:3: ", "malformed"}, {"Wrong.xml:2: ", "ghost"},   {"Wrong.xml:3: ", "plain"},
        {"Wrong.xml:4: ", "wobble"},     {"Wrong.xml:5: ", "gadget"},  {"Wrong.xml:6: ", "colour"},
        {"Wrong.xml:7: ", "Stranger"},   {"sounds.xml:2: ", "volume"}, {"sounds.xml:3: ", "twice"},
        {"sounds.xml:4: ", "lost"}};
    // A single message must hold both the place and the word. Further messages are allowed here.
    for (const auto& [at, word] : expected) EXPECT_THAT(errors, Contains(AllOf(HasSubstr(at), HasSubstr(word))));
    EXPECT_FALSE(std::filesystem::exists(folder / "out/game"));
}

TEST_F(AssetBuilderTest, ReportsSoundsThatCannotBeMade) {
    Source("audio/limping.abc", kTuneHeader + std::string("CDEF|\nCDE|\nCDEF|\n"));
    Source("audio/sounds.xml", R"(<library>
      <sound name="odd" effects="sparkle"><synth>0.1 sine 440</synth></sound>
      <sound name="mute"><synth effects="vol 0">0.1 sine 440</synth></sound>
    </library>)");
    EXPECT_THAT(BuildAll(), testing::ElementsAre(HasSubstr("limping.abc:7: "), HasSubstr("sounds.xml:2: "),
                                                 HasSubstr("sounds.xml:3: ")));
}

// Two bars of four beats at 0.5 s make 4 s, and speed 2 halves that. The tune opens with a rest of
// two beats, so sound in its first half second can only be the end ringing on.
TEST_F(AssetBuilderTest, MusicEndsWithItsLastBarAndRingsOnIntoItsFirst) {
    Source("skin/tune.abc", kTuneHeader + std::string("%%MIDI program 48\nz2 CD|E2 G2|\n"));
    Source("skin/sounds.xml", R"(<library><music name="fast" tune="tune" speed="2" transpose="2"/></library>)");
    ASSERT_THAT(BuildAll(), IsEmpty());

    EXPECT_NEAR(Open("skin")->FindAudio("tune")->seconds, 4, 0.001);
    EXPECT_NEAR(Open("skin")->FindAudio("fast")->seconds, 2, 0.001);
    Studio studio(folder / "takes");
    const auto openingRest = studio.Apply(folder / "preview/skin/tune.ogg", "trim 0 0.5");
    EXPECT_GT(Studio::Measure(openingRest).loudest, -40);
}

// The recipe lowers the gain and pads the sound with silence, yet length and loudness must come
// out as if it did neither. The second round changes only the duration, so a cached result of the
// first would fail it.
TEST_F(AssetBuilderTest, SoundsAreTrimmedAndLevelledAndFollowTheirRecipe) {
    for (const float seconds : {0.5f, 0.8f}) {
        Source("audio/sounds.xml", R"(<library><sound name="beep"><synth times="1" gain="-20" effects="pad 0 1">)" +
                                       std::to_string(seconds) + " sine 440</synth></sound></library>");
        ASSERT_THAT(BuildAll(), IsEmpty());
        EXPECT_NEAR(Open("audio")->FindAudio("beep")->seconds, seconds, 0.03);
        EXPECT_NEAR(Studio::Measure(folder / "preview/audio/beep.ogg").loudest, -17, 1);
    }
}

TEST_F(AssetBuilderTest, ADamagedBundleIsRefused) {
    Source("game/Notes.txt", "hello");
    ASSERT_THAT(BuildAll(), IsEmpty());
    EXPECT_EQ(Open("game")->FindText("Notes"), "hello");

    const std::string whole = ReadFile(folder / "out/game");
    // The cuts leave an empty file, the leading bytes without a zip, and a zip without its end,
    // where its directory lies. The whole bundle was opened above, so the refusal is due to the
    // cut.
    for (const std::size_t length : {std::size_t{0}, std::size_t{8}, whole.size() / 2}) {
        WriteFile(folder / "out/cut", whole.substr(0, length));
        EXPECT_EQ(Open("cut"), nullptr) << length;
    }
}

} // namespace
