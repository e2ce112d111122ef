/*
 * Runs the local server inside the program and gives the game the address and upload account to
 * reach it with. Requests arrive through the listener's port or directly through Answer, which
 * converts them to the server's own type and converts the response back.
 */
#include "host/LocalBackend.h"

#include "platform/RandomText.h"

namespace host {

namespace {
constexpr std::size_t kTokenLength = 16;
}

// The account and token are declared before server_, so they are filled in when it receives them.
LocalBackend::LocalBackend(const std::filesystem::path& folder, const engine::Clock& clock, std::uint64_t seed)
    : uploadAccount_(platform::RandomText(kTokenLength)), uploadToken_(platform::RandomText(kTokenLength)),
      server_({folder, [&clock] { return clock.UtcMilliseconds(); }, seed, uploadAccount_, uploadToken_}) {}

void LocalBackend::Introduce(engine::Settings& settings) const {
    settings.server = Address();
    settings.uploadAccount = uploadAccount_;
    settings.uploadToken = uploadToken_;
}

engine::HttpResponse LocalBackend::Answer(const engine::HttpRequest& request) {
    const std::string origin = Address();
    // The slash keeps out a longer host or port that merely begins with the same characters.
    if (!request.url.starts_with(origin + "/")) return {.error = "Couldn't connect to server"};

    // A Get that carries form fields is passed on as a POST.
    const bool get = request.method == engine::HttpRequest::Method::Get && request.form.empty();
    localserver::Request asked{get ? "GET" : "POST", request.url.substr(origin.size()), request.body, {}, origin};
    for (const auto& field : request.form) asked.form[field.name] = field.data;
    localserver::Response answer = server_.Handle(asked);
    // A 302 counts as success and a 404 doesn't, but the body is returned in both cases.
    const bool ok = answer.status < 400;
    return {ok, answer.status, std::move(answer.body),
            ok ? "" : "The server answered with error " + std::to_string(answer.status)};
}

std::string LocalBackend::Address() const {
    return listener_ ? listener_->Address() : "http://127.0.0.1";
}

} // namespace host
