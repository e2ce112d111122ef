/*
 * Exercises the server over real HTTP, through a listener that hands requests to it. The helpers
 * upload a picture, post JSON and download by full address. The tests check that picture addresses
 * follow the listener across a restart, and that parallel and oversized requests are handled.
 */
#include "localserver/Listener.h"

#include "localserver/ServerFixture.h"

#include <httplib.h>

#include <future>

namespace localserver {
namespace {

using LocalListener = ServerFixture;

// The length is given because the text contains a zero byte, where a plain C string would end: 9
// bytes up to and including it, 6 letters and the final byte make 16.
const std::string kPng("\x89PNG\r\n\x1a\n\0pixels\xff", 16);

MSGUpPhotoBack Upload(const Listener& listener, int uid, const std::string& token, const std::string& file) {
    const httplib::MultipartFormDataItems form{
        {"uid", std::to_string(uid)},         {"userName", "uploader"}, {"userToken", token},
        {"file", file, "a.png", "image/png"}, {"width", "4"},           {"height", "3"}};
    return FromJson<MSGUpPhotoBack>(httplib::Client(listener.Address()).Post("/v2/media/upload", form).value().body)
        .value();
}

template<class Body>
std::string PostTo(const Listener& listener, const std::string& path, const Body& body) {
    return httplib::Client(listener.Address()).Post(path + "?encrypted=false", ToJson(body), "application/json")->body;
}

std::string Download(const Listener& listener, const std::string& address) {
    // Addresses must point at the listener now running. The rest of the address is then the path
    // to request.
    EXPECT_THAT(address, testing::StartsWith(listener.Address() + "/"));
    return httplib::Client(listener.Address()).Get(address.substr(listener.Address().size()))->body;
}

TEST_F(LocalListener, PicturesStillLoadAfterARestartOnAnotherPort) {
    const Listener first(*server);
    // Three uploads are refused before the good one: a wrong token, a file that isn't a PNG, and a
    // user id that the token doesn't belong to.
    EXPECT_NE(Upload(first, common.uid, "0123456789abcdeX", kPng).code, 0);
    EXPECT_NE(Upload(first, common.uid, "0123456789abcdef", "GIF89a").code, 0);
    EXPECT_NE(Upload(first, 5, "0123456789abcdef", kPng).code, 0);
    const auto picture = Upload(first, common.uid, "0123456789abcdef", kPng).data.value();
    EXPECT_EQ(Download(first, picture.imageUrl), kPng);
    PostTo(first, "/v2/account/modify", MSGAccountModifyBody{common, "", picture.imageUrl});

    Restart();
    // The first listener still exists and holds its port, so this one gets another. The avatar
    // saved under the old address must be handed out under the new one.
    const Listener second(*server);
    const auto match = FromJson<MSGBingoDataBack>(PostTo(second, "/v2/kestrova/pkDataV3", MSGBingoDataBody{common, 1}));
    const auto& players = match.value().data.value().pkUserList;
    EXPECT_EQ(Download(second, players.at(0).avatar), kPng);
    EXPECT_THAT(Download(second, players.at(1).avatar), testing::StartsWith("\x89PNG"));
}

TEST_F(LocalListener, ServesABurstOfRequestsAndRefusesTheRest) {
    { const Listener stoppedAtOnce(*server); }
    const Listener listener(*server);
    const MSGRewardReportBody report{common, "storeDiamond", "", {{"diamond", 1}}};
    std::vector<std::future<std::string>> replies;
    for (int i = 0; i < 24; ++i)
        replies.push_back(
            std::async(std::launch::async, [&] { return PostTo(listener, "/v2/reward/report", report); }));
    // Destroying a future from std::async waits for its task, so all 24 requests are finished
    // before the wallet is read.
    replies.clear();
    // The wallet starts with 300 diamonds, and each report adds one. Updates that overwrote each
    // other would leave fewer than 324.
    EXPECT_EQ(Wallet().diamonds, 324);

    httplib::Client client(listener.Address());
    EXPECT_EQ(client.Get("/" + std::string(8000, 'a'))->status, 404);
    // The body is 17 MiB of spaces and is refused for its size, not for being invalid JSON.
    EXPECT_EQ(client.Post("/v2/account/login", std::string(17 << 20, ' '), "application/json")->status, 413);
}

} // namespace
} // namespace localserver
