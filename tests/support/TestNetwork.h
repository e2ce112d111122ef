#pragma once

#include "engine/outside/Http.h"

#include <climits>
#include <list>
#include <optional>
#include <string_view>

/// Lies between the game and the server in a test: it records every request, and loses, holds back or rewrites those
/// that it is told to. Left alone, it answers each in the next frame.
///
/// A `path` is the end of a request's path, without the query: "/v2/account/login" or just "login". An empty one
/// stands for all. A rule applies to the next `times` requests sent; rules add up.
class TestNetwork : public engine::Http {
public:
    using Server = std::function<engine::HttpResponse(const engine::HttpRequest&)>;
    using Rewrite = std::function<void(std::string& body)>;

    static constexpr int kAlways = INT_MAX;

    explicit TestNetwork(Server server) : server_(std::move(server)) {}

    /// As the game sent them, oldest first.
    std::vector<engine::HttpRequest> Requests(std::string_view path = {}) const;
    int Count(std::string_view path = {}) const;
    /// Empty when there was no such request.
    std::string LastBody(std::string_view path) const;
    void ForgetRequests() { sent_.clear(); }

    /// The server never sees them; the game gets a connection error.
    void LoseRequests(std::string path, int times = kAlways) { Add(std::move(path), times, {.loseRequest = true}); }
    /// The server acts on them; the game gets a connection error.
    void LoseReplies(std::string path, int times = kAlways) { Add(std::move(path), times, {.loseReply = true}); }
    /// For each request, `lose` is asked whether it is lost, and again whether its reply is.
    void LoseAtRandom(std::function<bool()> lose) { Add("", kAlways, {.lose = std::move(lose)}); }
    /// They reach the server only after `Release`.
    void HoldRequests(std::string path, int times = kAlways) { Add(std::move(path), times, {.holdRequest = true}); }
    /// The server acts on them at once; the game hears only after `Release`.
    void HoldReplies(std::string path, int times = kAlways) { Add(std::move(path), times, {.holdReply = true}); }
    void RewriteRequests(std::string path, Rewrite rewrite, int times = kAlways);
    void RewriteReplies(std::string path, Rewrite rewrite, int times = kAlways);
    /// Answers with this body in the server's stead.
    void Reply(std::string path, std::string body, int times = kAlways);
    /// Answers in the server's stead with an envelope that has this code and no data.
    void Reject(std::string path, int code, const std::string& message = "Rejected", int times = kAlways);
    /// Answers in any way in the server's stead.
    void Intercept(std::string path, Server answer, int times = kAlways);
    /// Drops the rules that were given for this path (all, by default), and lets what is held back go on.
    void Release(std::string_view path = {});

    void Send(engine::HttpRequest request, Completion completion) override;
    void Poll() override;
    /// As with the real client, what the game sent last still reaches the server.
    void CancelAll() override;

private:
    struct Treatment {
        bool loseRequest = false;
        bool loseReply = false;
        bool holdRequest = false;
        bool holdReply = false;
        std::function<bool()> lose;
        Rewrite rewriteRequest;
        Rewrite rewriteReply;
        Server answer;

        void Merge(const Treatment& later);
    };
    struct Rule {
        std::string path;
        int times;
        Treatment treatment;
    };
    struct Exchange {
        engine::HttpRequest request;
        Completion completion;
        Treatment treatment;
        std::optional<engine::HttpResponse> response;
    };

    void Add(std::string path, int times, Treatment treatment);
    void Deliver(Exchange& exchange) const;

    Server server_;
    std::vector<Rule> rules_;
    std::vector<engine::HttpRequest> sent_;
    std::list<Exchange> underWay_;
};
