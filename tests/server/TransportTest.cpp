/*
 * Checks the way from HTTPClient to the wire and back, and the cipher used on it and on files.
 * Exchange puts a real curl client and a loopback server in place of the test network and polls
 * until the call has answered; the other checks read what the test network recorded. Server
 * address and file key live in the shared Settings, so they have to be set before the call that
 * uses them.
 */
#include "app/GameZone.h"
#include "engine/outside/Settings.h"
#include "localserver/Listener.h"
#include "platform/CurlHttp.h"
#include "server/transport/AESHelper.h"
#include "server/transport/HTTPClient.h"
#include "support/LinkTest.h"

#include <fstream>
#include <future>
#include <sstream>

using namespace game;
using namespace std::chrono_literals;
using testing::Pair;

class TransportTest : public LinkTest {
public:
    using Answer = std::pair<bool, std::string>;

    /// Makes one request over real HTTP on loopback. With a `patience`, its time-out is cut to that many seconds.
    static Answer Exchange(const localserver::Listener::Handler& server,
                           const std::function<void(TransportCall)>& request, int patience = 0) {
        struct Client : platform::CurlHttp {
            void Send(engine::HttpRequest request, Completion completion) override {
                if (patience != 0) request.timeoutSeconds = patience;
                CurlHttp::Send(std::move(request), std::move(completion));
            }
            int patience = 0;
        };
        // Locals are destroyed in reverse order, so the server outlives the client that talks to
        // it.
        const localserver::Listener listener(server);
        Client client;
        client.patience = patience;
        const engine::Provide<engine::Http> provide(client);
        engine::Settings::Get().server = listener.Address();

        std::optional<Answer> answer;
        request([&](bool success, const std::string& text) { answer = {success, text}; });
        // The loop has no limit of its own: a request that neither answers nor times out would
        // hang the test.
        for (; !answer; std::this_thread::sleep_for(1ms)) client.Poll();
        return *answer;
    }

    static localserver::Response Reply(int status, std::string body) {
        localserver::Response response;
        response.status = status;
        response.body = std::move(body);
        return response;
    }
};

TEST_F(TransportTest, PostsFailsAndTimesOutOverRealHttp) {
    Boot();
    const auto post = [](TransportCall call) { HTTPClient::Post(endpoints::LoginPost, R"({"é":1})", std::move(call)); };
    const auto echo = [](const localserver::Request& asked) { return Reply(200, asked.body); };
    EXPECT_THAT(Exchange(echo, post), Pair(true, R"({"é":1})"));
    EXPECT_THAT(Exchange([](auto&) { return Reply(200, ""); }, post), Pair(true, ""));
    EXPECT_THAT(Exchange([](auto&) { return Reply(503, "secret body"); }, post),
                Pair(false, testing::HasSubstr("503")));

    // Keeps the server from answering until the client has given up, without guessing a delay. A
    // promise is fulfilled once and its future fetched once, so this serves a single request.
    std::promise<void> gaveUp;
    const auto stall = [&](auto&) {
        gaveUp.get_future().wait();
        return Reply(200, "late");
    };
    const auto impatient = [&](const TransportCall& call) {
        post([&gaveUp, call](bool success, const std::string& text) {
            gaveUp.set_value();
            call(success, text);
        });
    };
    EXPECT_THAT(Exchange(stall, impatient, 1), Pair(false, testing::Ne("")));
}

TEST_F(TransportTest, UploadsAPictureEvenAfterTheSessionHasEnded) {
    Boot();
    GameZone::Instance().outGame = true;
    const auto picture = engine::Texture::FromBitmap(engine::Bitmap::Black(4, 2));
    const auto upload = [&](TransportCall call) { HTTPClient::UpPhotoPost(*picture, std::move(call)); };

    upload({});
    const engine::HttpRequest sent = network.Requests().back();
    EXPECT_EQ(sent.url, engine::Settings::Get().server + "/v2/media/upload");
    EXPECT_EQ(sent.timeoutSeconds, 60);
    std::string names;
    for (const auto& field : sent.form) names += field.name + " ";
    EXPECT_EQ(names, "uid userName userToken file width height ");

    const auto describe = [](localserver::Request asked) {
        return Reply(200, asked.form["width"] + "x" + asked.form["height"] + asked.form["file"]);
    };
    // A PNG has zero bytes in it, so the comparison also shows that the upload isn't cut at the
    // first one.
    EXPECT_THAT(Exchange(describe, upload), Pair(true, "4x2" + picture->EncodePng()));
}

TEST_F(TransportTest, TheCipherMatchesAnotherAesAndRefusesWhatIsNone) {
    Boot();
    // From `openssl enc -aes-128-cbc -a` with the default key and vector.
    EXPECT_EQ(AESHelper::Encrypt("bingo"), "DAb/TCzVea45C6ujRiiEUw==");
    // The empty text still gives a cipher text that isn't empty, since Decrypt refuses an empty
    // input in the next check.
    for (const std::string& text : {std::string(), std::string("Zoë ビンゴ"), std::string(1000, 'x')})
        EXPECT_EQ(AESHelper::Decrypt(AESHelper::Encrypt(text).value()), text);
    // The last of these is proper base 64, but its 8 characters give only 5 bytes, less than one
    // AES block of 16.
    for (const char* bad : {"", "not base 64!", "YmluZ28="}) EXPECT_EQ(AESHelper::Decrypt(bad), std::nullopt) << bad;
    EXPECT_EQ(AESHelper::Encrypt("bingo", "short key"), std::nullopt);

    network.Reply("secret", *AESHelper::Encrypt("pong"));
    std::string reply;
    HTTPClient::Post("https://host.test/secret", "bingo", true, [&](bool, const std::string& text) { reply = text; });
    Settle();
    EXPECT_EQ(network.Requests().back().url, "https://host.test/secret");
    // Key and vector are fixed, so the same text gives the same cipher text and the two can be
    // compared.
    EXPECT_EQ(network.LastBody("secret"), AESHelper::Encrypt("bingo"));
    EXPECT_EQ(reply, "pong");
}

TEST_F(TransportTest, AFileIsReplacedOnlyByItsWholeCipherText) {
    Boot();
    const std::string path = DataDir() + "/bundle";
    const auto content = [&] { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); };
    AESHelper::ABEncrypt(path);
    EXPECT_FALSE(std::filesystem::exists(path));

    // The temporary stream closes the file at the end of the statement, before ABEncrypt reads it.
    std::ofstream(path) << "plain";
    // Nine characters are too short for an AES key, so encryption fails and the file has to stay
    // as it was. The good key is kept for the second try.
    const std::string key = std::exchange(engine::Settings::Get().fileKey, "short key");
    AESHelper::ABEncrypt(path);
    EXPECT_EQ(content(), "plain");

    engine::Settings::Get().fileKey = key;
    AESHelper::ABEncrypt(path);
    EXPECT_EQ(AESHelper::ABDecrypt(content()), "plain");
}
