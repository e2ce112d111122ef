/*
 * Writes records to JSON and reads them back, with most of the weight on input that is broken or
 * does not fit. Reading yields an empty result when the text as a whole is unusable. A single bad
 * value is skipped by default or, on request, fails the whole record. Replies are read in two
 * steps: first the envelope, then the text it holds as data.
 */
#include "server/records/Json.h"
#include "server/records/MSGBaseData.h"
#include "server/records/ReplyRecords.h"
#include "server/records/RequestRecords.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

TEST(Records, WriteEveryKeyInOrderWithNullsAndPoints) {
    // Shows that keys keep their order and that an unset text is written as null or as ""
    // depending on the field. Whole floating-point numbers keep a point, as in -1.0.
    EXPECT_EQ(ToJson(MSGLoginBody{.deviceId = "d", .email = ""}),
              R"({"commonParam":{"uid":0,"accessToken":null,"longitude":-1.0,"latitude":-1.0,"appId":"",)"
              R"("appVersion":"","platform":"","country":"","language":"","requestId":"","deviceId":"",)"
              R"("accessType":"","phone":"","system":"","appsflyer":"","pushToken":"","appName":""},"deviceId":"d",)"
              R"("googleToken":null,"facebookToken":null,"name":null,"email":"","pwd":null})");
    // The quote is escaped and the invalid byte becomes the replacement character, so the result
    // is valid UTF-8.
    EXPECT_THAT(ToJson(MSGRewardReportBody{.type = "a:", .name = "\"[\xff", .rewards = {{"dollar", -5}, {"x", 1}}}),
                EndsWith(R"("type":"a:","name":"\"[�","rewards":[{"unit":"dollar","number":-5},)"
                         R"({"unit":"x","number":1}]})"));
    // JSON has no infinity, so it is written as 0.0.
    EXPECT_EQ(ToJson(std::vector{5.0, 0.1, 1e30, std::numeric_limits<double>::infinity()}), "[5.0,0.1,1e+30,0.0]");
    // A float is written in its own shortest form, not with the extra digits it gains as a double.
    EXPECT_EQ(ToJson(std::vector<std::vector<float>>{{}, {0.1F}}), "[[],[0.1]]");
}

TEST(Records, ReadByNameThroughTheEnvelope) {
    // The order of keys does not matter and the unknown "extra" is passed over.
    const auto reply = FromJson<MSGBaseResponse>(
        R"({"extra":[1],"data":{"pkSeqId":"s","msGameTime":1741348800000,"bingoCheckNumbers":[7,8.0]},"code":3})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 3);
    // The envelope keeps data as raw text, so it is parsed a second time, now as the type the
    // caller expects. The 8.0 is accepted as the integer 8.
    const auto match = FromJson<MSGBingoData>(reply->data);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->pkSeqId, "s");
    EXPECT_EQ(match->msGameTime, 1741348800000);
    EXPECT_THAT(match->bingoCheckNumbers, ElementsAre(7, 8));
    EXPECT_FALSE(FromJson<MSGBingoData>(FromJson<MSGBaseResponse>(R"({"code":0,"data":null})")->data));
}

TEST(Records, UnreadableRepliesGiveNoEnvelope) {
    const std::string deep = R"({"data":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    // A code that is text, null or too large fails the whole envelope. Cut to 32 bits, 4294967296
    // would become 0.
    for (const std::string text : {"", "null", "[]", "<html>", R"({"code":0,"da)", "{\"message\":\"\xff\"}",
                                   R"({"code":"5001"})", R"({"code":null})", R"({"code":4294967296})", deep.c_str()})
        EXPECT_FALSE(FromJson<MSGBaseResponse>(text)) << text.substr(0, 40);
    EXPECT_FALSE(FromJson<MSGCmnGameDataBack>(R"({"code":0,"data":{"skin":1}})"));
    // These brackets stand inside a string, behind an escaped quote, so they must not count as
    // nesting.
    EXPECT_TRUE(FromJson<MSGCmnGameDataBack>(ToJson(MSGCmnGameDataBack{.data = "\"" + std::string(100, '[')})));
}

TEST(Records, BadValuesAreSkippedOrFailAsAsked) {
    // Each bad member is tried in a record that also has a good one and a null. Skipping has to
    // leave the good value and the defaults; failing gives no record at all.
    for (const char* bad : {R"("conf":7)", R"("devVersion":"yes")", R"("advancedGameData":[])"}) {
        const std::string text = std::string(R"({"showFiveStars":true,"assets":null,)") + bad + "}";
        EXPECT_EQ(ToJson(FromJson<MSGBaseData>(text)), ToJson(MSGBaseData{.showFiveStars = true})) << bad;
        EXPECT_FALSE(FromJson<MSGBaseData>(text, OnBadValue::Fail)) << bad;
    }
    // The values lie around the limits of int: 2147483648 is one too many, while -2147483648 just
    // fits. Null, the fraction, the huge numbers and the text are dropped without leaving a gap.
    const char* numbers = R"([1,null,2147483648,-2147483648,1e30,0.5,18446744073709551615,"2"])";
    EXPECT_THAT(*FromJson<std::vector<int>>(numbers), ElementsAre(1, -2147483648));
    EXPECT_FALSE(FromJson<std::vector<int>>(numbers, OnBadValue::Fail));
}

} // namespace
} // namespace game
