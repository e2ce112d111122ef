/*
 * Keeps a request alive across its re-posts and decides after each failure what becomes of it.
 * Send puts the text and callbacks into a shared Request, and Post hands that to HTTPClient. A
 * failed reply goes to Failed, which posts again, moves on to the rule's successor or reports the
 * error.
 */
#include "server/transport/RequestSender.h"

namespace game {

struct RequestSender::Request {
    const RetryRule* rule;
    std::string json;
    TransportCall done;
    engine::Action dropped;
    int failures = 0;
};

void RequestSender::Send(const RetryRule& rule, std::string json, TransportCall done, engine::Action dropped) {
    // The key is the rule's address, not its endpoint, so kScore and kMatchDetail count apart
    // though both post to BingoSubmitPost.
    failures_[&rule] = 0;
    Post(std::make_shared<Request>(Request{&rule, std::move(json), std::move(done), std::move(dropped)}));
}

void RequestSender::Fetch(const RetryRule& rule, std::string json, ReplyCall call) {
    Send(rule, std::move(json), [call = std::move(call)](bool success, const std::string& text) {
        if (success && call) call(text);
    });
}

void RequestSender::Post(const std::shared_ptr<Request>& request) {
    // The lambda's shared_ptr keeps the request alive until the reply.
    const bool sent = HTTPClient::Post(request->rule->endpoint, request->json,
                                       [this, request](bool success, const std::string& text) {
                                           if (!success)
                                               Failed(request, text);
                                           else if (request->done)
                                               request->done(true, text);
                                       });
    // A re-post can be refused as well, so this may run after earlier failures.
    if (!sent && request->dropped) request->dropped();
}

void RequestSender::Failed(const std::shared_ptr<Request>& request, const std::string& error) {
    const RetryRule& rule = *request->rule;
    int& failures = rule.count == RetryRule::Count::Own ? request->failures : failures_[&rule];
    // With 3 attempts, a lone request counts 1, 2, 3: two re-posts, then the end. Without a limit
    // the first test decides, and nothing is counted.
    if (rule.attempts == RetryRule::kWithoutLimit || ++failures < rule.attempts) {
        Post(request);
    } else if (rule.then) {
        // Text and callbacks stay the same: after a failed kRegister, the registration's JSON goes
        // to the login address.
        request->rule = rule.then;
        Post(request);
    } else if (request->done) {
        request->done(false, error);
    }
}

} // namespace game
