/*
 * Carries several web requests at once over one curl multi handle. Send adds a transfer, Advance
 * moves them all on and marks those that curl reports done, and Poll runs the completions. Wait
 * and AwaitAll call only Advance, so an answer that arrives during them is kept for a later Poll.
 * A request that cannot start is marked finished straight away and takes the same path, so its
 * completion does not run inside Send.
 */
#include "platform/CurlHttp.h"

#include "platform/Owner.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace platform {

using engine::HttpRequest;
using engine::HttpResponse;

namespace {

constexpr long kMostRedirects = 5;
constexpr std::chrono::milliseconds kPatienceAtExit{1000};

bool HasScheme(const std::string& url, std::string_view scheme) {
    return curl_strnequal(url.c_str(), scheme.data(), scheme.size()) != 0;
}

} // namespace

/// One request, from its start until its completion has run.
class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Completion completion)
        : multi_(multi), request_(std::move(request)), completion_(std::move(completion)) {
        const std::string& url = request_.url;
        // Curl reads the address as a C string and would stop at a zero byte, so an address that
        // holds one is refused, not cut short.
        if (!(HasScheme(url, "http://") || HasScheme(url, "https://")) || url.find('\0') != std::string::npos) {
            Finish(CURLE_UNSUPPORTED_PROTOCOL);
            return;
        }
        SetConnection();
        SetContent();
        if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
    }
    // This runs before the members are destroyed, so the handle leaves the multi handle before
    // `easy_` frees it.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    bool Uses(const CURL* easy) const { return easy == easy_.get(); }
    bool Finished() const { return finished_; }

    // A 404 comes with CURLE_OK: `ok` is false, the error names the status, and the body is kept.
    // A failed transfer loses the part of the body that had come, though `status` may still hold
    // the server's code.
    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        finished_ = true;
        response_.status = static_cast<int>(status);
        response_.ok = code == CURLE_OK && status < 400;
        if (code == CURLE_OK) {
            if (!response_.ok) response_.error = fmt::format("The server answered with error {}", status);
            return;
        }
        // Receive provokes the write error itself when the reply outgrows its limit.
        response_.error = code == CURLE_WRITE_ERROR ? "The server's answer is too long" : curl_easy_strerror(code);
        response_.body.clear();
    }

    void Complete() const {
        if (completion_) completion_(response_);
    }

private:
    template<class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    void SetConnection() {
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began on https may not be redirected down to http, while one that began
        // on http may move up.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, HasScheme(request_.url, "https://") ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_TIMEOUT, long{request_.timeoutSeconds});
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // or a time-out would wait for a name look-up that hangs
        Set(CURLOPT_USERAGENT, "Kestrova/" KESTROVA_VERSION);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address, so a transfer must not move in memory; that is why `transfers_`
        // holds pointers.
        Set(CURLOPT_WRITEDATA, this);
        // Loopback is reached directly even when the environment names a proxy.
        if (HasScheme(request_.url, "http://")) Set(CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    }

    void SetContent() {
        AddHeader("Expect:"); // spares an upload a round trip
        for (const auto& [name, value] : request_.headers) AddHeader(fmt::format("{}: {}", name, value));
        Set(CURLOPT_HTTPHEADER, headers_.get());

        // A form takes precedence over the body, and is posted whatever the method says.
        if (!request_.form.empty()) {
            form_.reset(curl_mime_init(easy_.get()));
            for (const HttpRequest::Part& field : request_.form) AddField(field);
            Set(CURLOPT_MIMEPOST, form_.get());
        } else if (request_.method == HttpRequest::Method::Post) {
            // The explicit size lets a body contain zero bytes. Curl does not copy the body, so it
            // has to stay unchanged in `request_` until the transfer ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            Set(CURLOPT_POSTFIELDS, request_.body.data());
        }
    }

    // The list is released first, because append returns the same head again and `reset` would
    // otherwise free it.
    void AddHeader(const std::string& line) { headers_.reset(curl_slist_append(headers_.release(), line.c_str())); }

    void AddField(const HttpRequest::Part& field) {
        curl_mimepart* part = curl_mime_addpart(form_.get());
        curl_mime_name(part, field.name.c_str());
        curl_mime_data(part, field.data.data(), field.data.size());
        if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
        if (!field.contentType.empty()) curl_mime_type(part, field.contentType.c_str());
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // With a limit of 1000 and 900 bytes held, a chunk of 100 is kept and one of 101 is
        // refused. Returning fewer bytes than were offered makes curl stop the transfer.
        if (self.response_.body.size() + size > self.request_.replyLimit) return 0;
        self.response_.body.append(data, size);
        return size;
    }

    CURLM* multi_;
    HttpRequest request_;
    Completion completion_;
    HttpResponse response_;
    bool finished_ = false;
    // Members are destroyed in reverse order, so `easy_` goes before the headers and the form that
    // it points to.
    Owner<curl_slist, curl_slist_free_all> headers_;
    Owner<curl_mime, curl_mime_free> form_;
    Owner<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Each transfer detaches itself from `multi_` as it is destroyed, so they must go first.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttp::Send(HttpRequest request, Completion completion) {
    transfers_.push_back(std::make_unique<Transfer>(multi_, std::move(request), std::move(completion)));
}

void CurlHttp::Poll() {
    if (transfers_.empty()) return;
    Advance();
    // Taken out first, since a completion may send again.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : transfers_)
        if (transfer->Finished()) finished.push_back(std::move(transfer));
    std::erase(transfers_, nullptr);
    for (const auto& transfer : finished) transfer->Complete();
}

// Drops every transfer without running its completion, even where the answer came in time.
void CurlHttp::CancelAll() {
    AwaitAll(kPatienceAtExit);
    transfers_.clear();
}

double CurlHttp::Wait(double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Advance();
    for (Clock::time_point now = start; now < end; now = Clock::now()) {
        // Rounded up: 0.4 ms cut to 0 would make the poll return at once and the loop spin.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now);
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left.count()), nullptr);
        Advance();
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Poll also runs the completions of other requests that finish meanwhile. The lambda may refer to
// the local `answer`, since the loop lasts until it has been filled.
HttpResponse CurlHttp::Fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    while (!answer) {
        AwaitAll(std::chrono::seconds(1));
        Poll();
    }
    return *answer;
}

void CurlHttp::Advance() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count))
        for (const auto& transfer : transfers_)
            if (message->msg == CURLMSG_DONE && transfer->Uses(message->easy_handle))
                transfer->Finish(message->data.result);
}

void CurlHttp::AwaitAll(std::chrono::milliseconds patience) {
    constexpr int kLongestSleepMilliseconds = 50;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    Advance();
    // With no transfers at all, `all_of` is true and this returns after one Advance. The short
    // sleeps mean that the deadline is checked at least about every 50 ms.
    while (!std::ranges::all_of(transfers_, &Transfer::Finished) && std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(multi_, nullptr, 0, kLongestSleepMilliseconds, nullptr);
        Advance();
    }
}

} // namespace platform
