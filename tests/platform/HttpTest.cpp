/*
 * Runs the curl client against a real server on the loopback interface, so that replies,
 * redirects, limits and timeouts cross actual sockets. The fixture registers its routes before the
 * server listens, and its slow route waits on a promise that the fixture's destructor fulfils.
 * Fetch blocks for one exchange, while Send queues a request whose completion runs in a later
 * Poll. The asynchronous tests therefore count completions between calls of Poll, Wait and
 * CancelAll. The last test needs no fixture and meets a TLS server with a self-signed certificate.
 */
#include "platform/CurlHttp.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <future>

namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using httplib::Request;
using httplib::Response;
using namespace std::chrono_literals;

/// Runs a server on loopback for as long as it lives.
class Listening {
public:
    // The port is bound before the thread starts, so Url is valid as soon as this returns. Waiting
    // for is_running keeps a request, or the stop() of an early destructor, from coming before the
    // server accepts.
    explicit Listening(httplib::Server& server)
        : server_(server), port_(server.bind_to_any_port("127.0.0.1")), thread_([&] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return, which lets the jthread join when the members are
    // destroyed. Without it the join would wait for ever.
    ~Listening() { server_.stop(); }

    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    // Borrowed, so the server has to be declared before this object and outlive it.
    httplib::Server& server_;
    int port_;
    // Declared last: it starts once port_ is set and is joined before the other members go.
    std::jthread thread_;
};

// The order of members matters. On destruction the client goes first, then the listener with its
// thread, then the server, and last the promise that a handler may still be waiting on.
class HttpTest : public testing::Test {
protected:
    HttpTest() {
        // Joins content type, target with its query, and body, so one comparison covers all three.
        server.Post("/echo", [](const Request& request, Response& response) {
            response.body = request.get_header_value("Content-Type") + " " + request.target + " " + request.body;
        });
        server.Post("/upload", [](const Request& request, Response& response) {
            const auto file = request.get_file_value("file");
            response.body = request.get_file_value("uid").content + file.filename + file.content_type + file.content;
        });
        server.Get("/broken", [](const Request&, Response& response) { response.status = 503; });
        // Exactly 100,000 bytes, so that limits of 100,000 and 99,999 test both sides of the
        // boundary.
        server.Get("/long", [](const Request&, Response& response) { response.body.assign(100'000, 'x'); });
        // Holds the reply until the fixture is destroyed. The cap of ten seconds ends the handler
        // even if nobody releases it.
        server.Get("/slow", [this](const Request&, Response&) { released.wait_for(10s); });
        server.Get("/to", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("url"));
        });
        // Comes after the routes, because the server's thread reads them once it listens.
        listening.emplace(server);
    }
    // Lets a waiting slow handler finish before the members are destroyed; otherwise joining the
    // server's thread could take up to ten seconds.
    ~HttpTest() override { release.set_value(); }

    std::string Url(const std::string& path) const { return listening->Url(path); }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    httplib::Server server;
    std::optional<Listening> listening;
    platform::CurlHttp http;
};

TEST_F(HttpTest, PostsAndUploadsEveryByte) {
    // The length is given because a plain literal would end at the zero byte. Zero, 0xFF and a
    // line break are what text handling or multipart framing would damage.
    const std::string bytes("a\0\xff\r\n", 5);
    const HttpResponse post =
        http.Fetch({HttpRequest::Method::Post, Url("/echo?q=1"), {{"Content-Type", "a/b"}}, bytes});
    EXPECT_TRUE(post.ok);
    EXPECT_EQ(post.body, "a/b /echo?q=1 " + bytes);

    // A part with just a name and a value is a field; one with a file name and type is a file. The
    // server joins "7", "me.png", "image/png" and the bytes.
    const HttpResponse upload = http.Fetch({.method = HttpRequest::Method::Post,
                                            .url = Url("/upload"),
                                            .form = {{"uid", "7"}, {"file", bytes, "me.png", "image/png"}}});
    EXPECT_EQ(upload.body, "7me.pngimage/png" + bytes);
}

TEST_F(HttpTest, EveryFailureReachesTheCallerInWords) {
    // The redirect is followed, and a reply exactly as long as its limit still passes.
    EXPECT_EQ(http.Fetch({.url = Url("/to?url=/long"), .replyLimit = 100'000}).body.size(), 100'000u);

    // The refused schemes appear both as first address and as redirect target, since curl keeps
    // separate rules for the two. Port 1 stands for a place where nobody listens.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = Url("/broken")}, "503"},
        {{.url = Url("/long"), .replyLimit = 99'999}, "too long"},
        {{.url = Url("/slow"), .timeoutSeconds = 1}, "Timeout"},
        {{.url = Url("/to?url=file:///etc/passwd")}, "Unsupported protocol"},
        {{.url = Url("/to?url=ftp://127.0.0.1:1/")}, "Unsupported protocol"},
        {{.url = "file:///etc/passwd"}, "Unsupported protocol"},
        {{.url = ""}, "Unsupported protocol"},
        {{.url = "http://127.0.0.1:1/"}, "connect"},
    };
    for (const auto& [request, words] : cases) {
        const HttpResponse response = http.Fetch(request);
        EXPECT_FALSE(response.ok) << request.url;
        // Even a 503 or a reply cut off by its limit hands over no partial body.
        EXPECT_EQ(response.body, "") << request.url;
        EXPECT_THAT(response.error, testing::HasSubstr(words)) << request.url;
    }
}

TEST_F(HttpTest, APollWaitsNeitherForASlowServerNorForEndlessRetries) {
    bool answered = false;
    http.Send({.url = Url("/slow")}, [&](const HttpResponse&) { answered = true; });
    int attempts = 0;
    // Each completion queues the next request, which fails too. It refers to itself, so it has to
    // outlive the requests that use it.
    const engine::Http::Completion retry = [&](const HttpResponse&) {
        ++attempts;
        http.Send({.url = "nonsense"}, retry);
    };
    http.Send({.url = "nonsense"}, retry);
    // Five polls give five attempts: what a completion sends waits for the next Poll. If it ran in
    // the same one, this loop would never end.
    for (int frame = 0; frame < 5; ++frame) http.Poll();
    EXPECT_EQ(attempts, 5);

    // The slow request and a sixth attempt are still pending here. Both are dropped without their
    // completions being called, so the count stays at 5.
    http.CancelAll();
    http.Poll();
    EXPECT_EQ(attempts, 5);
    EXPECT_FALSE(answered);
}

TEST_F(HttpTest, AWaitAtTheEndMovesTheRequestsOnForItsTimeAndNoLonger) {
    // The returned time has to match the clock within 10 ms, be no shorter than asked, and exceed
    // it by less than half a second.
    const auto took = [this](double seconds) {
        const auto start = std::chrono::steady_clock::now();
        const double said = http.Wait(seconds);
        const double measured = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_NEAR(said, measured, 0.01);
        EXPECT_GE(said, seconds);
        EXPECT_LT(said, seconds + 0.5);
    };
    // With nothing to send, the wait still lasts its full time.
    took(0.1);

    std::string answered;
    http.Send({.url = Url("/slow")}, [&](const HttpResponse&) { answered += "slow "; });
    http.Send({.method = HttpRequest::Method::Post, .url = Url("/echo")},
              [&](const HttpResponse&) { answered += "echo "; });
    // The echo is transferred during the wait, but its completion is held back until Poll; the
    // slow one is still open after both.
    took(0.3);
    EXPECT_EQ(answered, "");
    http.Poll();
    EXPECT_EQ(answered, "echo ");
}

TEST(HttpsTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed with its own key, so no issuer stands behind it. Signing comes last because the
    // signature covers the dates and the key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer server(certificate.get(), key.get());
    const Listening listening(server);

    const HttpResponse response = platform::CurlHttp().Fetch({.url = listening.Url("/", "https")});
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

} // namespace
