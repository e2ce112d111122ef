#pragma once

// Thrown by whatever refuses a request. LocalServer turns it into the reply and rolls the request's changes back.
// The game shows the message to the player.

#include <stdexcept>

namespace localserver {

enum class Code {
    BadRequest = 4000,
    Refused = 4001,
    NotFound = 4004,
    Internal = 5000,
    NotSignedIn = 5001,
};

struct Rejection : std::runtime_error {
    Rejection(Code code, const char* message) : runtime_error(message), code(code) {}

    Code code;
};

inline void Require(bool condition, const char* message, Code code = Code::Refused) {
    if (!condition) throw Rejection(code, message);
}

} // namespace localserver
