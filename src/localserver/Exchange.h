#pragma once

// A request to the local server and its response, free of any socket or HTTP library.

#include <map>
#include <string>

namespace localserver {

struct Request {
    std::string method = "POST";
    std::string path; ///< A query may follow it, and is ignored.
    std::string body;
    std::map<std::string, std::string> form; ///< The fields of a multipart upload.
    /// Where the client reached the server. The picture addresses in the response begin with it.
    std::string origin = "http://127.0.0.1";
};

struct Response {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

} // namespace localserver
