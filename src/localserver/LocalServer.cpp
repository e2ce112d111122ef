/*
 * Lets one request at a time into Endpoints and turns its exceptions into error replies.
 */
#include "localserver/LocalServer.h"

#include "localserver/Endpoints.h"
#include "localserver/Rejection.h"

namespace localserver {

LocalServer::LocalServer(Options options) : endpoints_(std::make_unique<Endpoints>(std::move(options))) {}

// Defined here because the unique_ptr needs the complete Endpoints to delete it.
LocalServer::~LocalServer() = default;

Response LocalServer::Handle(const Request& request) {
    const std::scoped_lock lock(mutex_);
    try {
        return endpoints_->Serve(request);
    } catch (const Rejection& rejection) {
        // Caught before std::exception, its base, which would otherwise report each refusal as an
        // internal error.
        return ErrorResponse(rejection.code, rejection.what());
    } catch (const std::exception& error) {
        return ErrorResponse(Code::Internal, std::string("The local server failed: ") + error.what());
    }
}

void LocalServer::DealNext(Deal deal) {
    const std::scoped_lock lock(mutex_);
    endpoints_->Stack(std::move(deal));
}

} // namespace localserver
