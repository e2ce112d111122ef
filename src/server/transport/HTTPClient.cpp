/*
 * Turns an endpoint or a full URL into an engine HttpRequest and hands it to the Http service. The
 * posts of JSON meet in the Post that takes a URL, the one place that tests outGame; Get and
 * UpPhotoPost go straight to Send. Send turns the response into the two arguments of a
 * TransportCall, and for encrypted posts Deciphering stands between Send and the caller.
 */
#include "server/transport/HTTPClient.h"

#include "app/GameZone.h"
#include "engine/outside/Http.h"
#include "engine/outside/Settings.h"
#include "player/UserInfo.h"
#include "server/transport/AESHelper.h"

namespace game::HTTPClient {

using namespace engine;

namespace {

// Takes the place of NET_OUT_TIME for the picture: 60 seconds, not 10.
constexpr int kUploadTimeoutSeconds = 60;

std::string AddressOf(const Endpoint& endpoint) {
    const Settings& settings = Settings::Get();
    return (endpoint.host == Endpoint::Host::Game ? settings.server : settings.eventServer) +
           std::string(endpoint.path);
}

HttpRequest JsonRequest(HttpRequest::Method method, std::string url, std::string body = {}) {
    return {.method = method,
            .url = std::move(url),
            .headers = {{"Content-Type", "application/json"}},
            .body = std::move(body),
            .timeoutSeconds = NET_OUT_TIME};
}

void Send(HttpRequest request, TransportCall callback) {
    Http::Get().Send(std::move(request), [callback = std::move(callback)](const HttpResponse& response) {
        // Tested because calling an empty std::function throws.
        if (callback) callback(response.ok, response.ok ? response.body : response.error);
    });
}

TransportCall Deciphering(TransportCall callback) {
    // Empty must stay empty: a wrapper around nothing would pass the test in Send and then throw
    // when called.
    if (!callback) return {};
    return [callback = std::move(callback)](bool success, const std::string& text) {
        // A failure carries an error description, not cipher text, so it goes past Decrypt. A
        // reply that Decrypt refuses becomes a failure in its turn.
        if (!success) return callback(false, text);
        const auto plain = AESHelper::Decrypt(text);
        callback(plain.has_value(), plain.value_or("The reply could not be deciphered"));
    };
}

} // namespace

bool Post(const std::string& url, const std::string& jsonString, bool needEncry, TransportCall callback) {
    // Leaves before the request is built and drops the callback unrun, so the false is the
    // caller's one sign. RequestSender answers it by running `dropped`.
    if (GameZone::Instance().outGame) return false;
    constexpr auto kPost = HttpRequest::Method::Post;
    if (needEncry)
        Send(JsonRequest(kPost, url, AESHelper::Encrypt(jsonString).value_or("")), Deciphering(std::move(callback)));
    else
        Send(JsonRequest(kPost, url + "?encrypted=false", jsonString), std::move(callback));
    return true;
}

// Endpoint posts go out as plain JSON: with needEncry false, the login path ends up as
// /v2/account/login?encrypted=false.
bool Post(const Endpoint& endpoint, const std::string& data, TransportCall callback) {
    return Post(AddressOf(endpoint), data, false, std::move(callback));
}

void EventPost(const std::string& jsonString, TransportCall callback) {
    Post(endpoints::EventPost, jsonString, std::move(callback));
}

void Get(const std::string& url, TransportCall callback) {
    Send(JsonRequest(HttpRequest::Method::Get, url), std::move(callback));
}

void UpPhotoPost(const Texture& picture, TransportCall callback) {
    // A new player's picture may go up before the base data have brought the user record.
    const auto& user = UserInfo::Instance().selfData;
    const int uid = user ? user->uid : GameZone::Instance().TalvyUserId;

    // Built by hand, since JsonRequest would set a JSON content type and the short timeout, while
    // this request carries form fields and a PNG.
    HttpRequest request{.method = HttpRequest::Method::Post,
                        .url = AddressOf(endpoints::UpPhotoPost),
                        .timeoutSeconds = kUploadTimeoutSeconds};
    request.form = {{"uid", std::to_string(uid)},
                    {"userName", Settings::Get().uploadAccount},
                    {"userToken", Settings::Get().uploadToken},
                    {"file", picture.EncodePng(), "avatar.png", "image/png"},
                    {"width", std::to_string(picture.Width())},
                    {"height", std::to_string(picture.Height())}};
    Send(std::move(request), std::move(callback));
}

} // namespace game::HTTPClient
