/*
 * Stands between the game and the server and bends the traffic by rules. Send fixes the treatment
 * of a request from the rules in force at that moment; Poll then carries out the exchange and
 * calls the completions. Rules added later don't touch requests under way, but Release lifts the
 * holds on them.
 */
#include "support/TestNetwork.h"

#include <nlohmann/json.hpp>

using engine::HttpRequest;
using engine::HttpResponse;

namespace {

bool Matches(const HttpRequest& request, std::string_view path) {
    // Compares the end of the URL before any query, so "event_report" matches
    // ".../adjust/event_report?encrypted=false". Without a "?" the whole URL is compared.
    return std::string_view(request.url).substr(0, request.url.find('?')).ends_with(path);
}

HttpResponse ConnectionError() {
    return {.error = "Couldn't connect to server"};
}

} // namespace

std::vector<HttpRequest> TestNetwork::Requests(std::string_view path) const {
    std::vector<HttpRequest> requests;
    std::ranges::copy_if(sent_, std::back_inserter(requests), [&](const auto& each) { return Matches(each, path); });
    return requests;
}

int TestNetwork::Count(std::string_view path) const {
    return static_cast<int>(std::ranges::count_if(sent_, [&](const auto& each) { return Matches(each, path); }));
}

std::string TestNetwork::LastBody(std::string_view path) const {
    const auto requests = Requests(path);
    return requests.empty() ? "" : requests.back().body;
}

void TestNetwork::RewriteRequests(std::string path, Rewrite rewrite, int times) {
    Add(std::move(path), times, {.rewriteRequest = std::move(rewrite)});
}

void TestNetwork::RewriteReplies(std::string path, Rewrite rewrite, int times) {
    Add(std::move(path), times, {.rewriteReply = std::move(rewrite)});
}

void TestNetwork::Reply(std::string path, std::string body, int times) {
    const HttpResponse response{.ok = true, .status = 200, .body = std::move(body)};
    Intercept(
        std::move(path), [response](const HttpRequest&) { return response; }, times);
}

void TestNetwork::Reject(std::string path, int code, const std::string& message, int times) {
    // The reply is a good one as far as HTTP goes, with status 200; only the code in its body says
    // no.
    Reply(std::move(path), nlohmann::json{{"code", code}, {"message", message}, {"data", nullptr}}.dump(), times);
}

void TestNetwork::Intercept(std::string path, Server answer, int times) {
    Add(std::move(path), times, {.answer = std::move(answer)});
}

void TestNetwork::Release(std::string_view path) {
    // Drops every rule for the path, whatever it does, and not just the holds. Requests under way
    // move on at the next Poll.
    std::erase_if(rules_, [&](const Rule& rule) { return rule.path.ends_with(path); });
    for (Exchange& exchange : underWay_)
        if (Matches(exchange.request, path)) exchange.treatment.holdRequest = exchange.treatment.holdReply = false;
}

void TestNetwork::Send(HttpRequest request, Completion completion) {
    Treatment treatment;
    // Every matching rule applies and uses up one of its times; other rules aren't counted down.
    // With `times` at 1, the first match applies and the second no longer does.
    for (Rule& rule : rules_)
        if (Matches(request, rule.path) && rule.times-- > 0) treatment.Merge(rule.treatment);
    // Recorded before any rule acts, so lost and held requests count too, and rewriting doesn't
    // show.
    sent_.push_back(request);
    underWay_.push_back({std::move(request), std::move(completion), std::move(treatment)});
}

void TestNetwork::Poll() {
    std::list<Exchange> answered;
    for (auto next = underWay_.begin(); next != underWay_.end();) {
        // Steps on before the splice, which moves this entry to the other list.
        const auto exchange = next++;
        Deliver(*exchange);
        if (exchange->response && !exchange->treatment.holdReply) answered.splice(answered.end(), underWay_, exchange);
    }
    // Completions run after the loop because they may send again and so change `underWay_`. Such
    // requests wait for the next Poll.
    for (const Exchange& exchange : answered)
        if (exchange.completion) exchange.completion(*exchange.response);
}

void TestNetwork::CancelAll() {
    // Requests that aren't held still reach the server, but no completion is called.
    for (Exchange& exchange : std::exchange(underWay_, {})) Deliver(exchange);
}

void TestNetwork::Add(std::string path, int times, Treatment treatment) {
    rules_.push_back({std::move(path), times, std::move(treatment)});
}

void TestNetwork::Deliver(Exchange& exchange) const {
    const Treatment& treatment = exchange.treatment;
    // A held reply comes by here on every Poll, and the server mustn't be asked twice.
    if (exchange.response || treatment.holdRequest) return;
    // The error stands unless a reply replaces it. When only the reply is lost, the server has
    // still done its work.
    exchange.response = ConnectionError();
    if (treatment.loseRequest) return;

    if (treatment.rewriteRequest) treatment.rewriteRequest(exchange.request.body);
    HttpResponse response = (treatment.answer ? treatment.answer : server_)(exchange.request);
    if (treatment.rewriteReply) treatment.rewriteReply(response.body);
    if (!treatment.loseReply) exchange.response = std::move(response);
}

void TestNetwork::Treatment::Merge(const Treatment& later) {
    const auto chain = [](Rewrite& first, const Rewrite& then) {
        if (!then) return;
        // Captures copies, since `first` is itself being replaced. Rewrites add up in the order of
        // the rules, whereas the last answer wins.
        first = [first, then](std::string& body) {
            if (first) first(body);
            then(body);
        };
    };
    // `lose` is asked anew for the reply, so the two directions can fare differently.
    loseRequest |= later.loseRequest || (later.lose && later.lose());
    loseReply |= later.loseReply || (later.lose && later.lose());
    holdRequest |= later.holdRequest;
    holdReply |= later.holdReply;
    chain(rewriteRequest, later.rewriteRequest);
    chain(rewriteReply, later.rewriteReply);
    if (later.answer) answer = later.answer;
}
