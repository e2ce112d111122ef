#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "server/transport/HTTPClient.h"
#include "server/transport/RetryRule.h"

#include <map>
#include <memory>

namespace game {

/// Gets the text of a reply, unread.
using ReplyCall = std::function<void(const std::string& text)>;

/// Posts a request as often as its retry rule says.
class RequestSender : public engine::Singleton<RequestSender> {
public:
    /// `done` gets the reply, or the error of the last attempt. When the server has ended the session, so that a post
    /// can't go out, `dropped` runs in its place. Either may be empty.
    void Send(const RetryRule& rule, std::string json, TransportCall done, engine::Action dropped = {});
    /// For a caller who hears only of a reply.
    void Fetch(const RetryRule& rule, std::string json, ReplyCall call);

private:
    struct Request;

    void Post(const std::shared_ptr<Request>& request);
    void Failed(const std::shared_ptr<Request>& request, const std::string& error);

    std::map<const RetryRule*, int> failures_;
};

} // namespace game
