#pragma once

#include "server/transport/Endpoint.h"

#include <functional>
#include <string>

namespace engine {
class Texture;
}

namespace game {

/// Whether a reply came, and then its text or else a description of the error.
using TransportCall = std::function<void(bool success, const std::string& text)>;

/// Carries the requests of the protocol. It knows no record and no response code, and never retries or queues. A
/// callback may be empty; one that isn't runs once, in a later frame.
namespace HTTPClient {

inline constexpr int NET_OUT_TIME = 10;

/// Posts a JSON text. Once the server has ended the session it sends nothing, never calls back, and answers false.
bool Post(const std::string& url, const std::string& jsonString, bool needEncry, TransportCall callback);
bool Post(const Endpoint& endpoint, const std::string& data, TransportCall callback);
void EventPost(const std::string& jsonString, TransportCall callback = {});
void Get(const std::string& url, TransportCall callback);

/// Uploads the player's new avatar.
void UpPhotoPost(const engine::Texture& picture, TransportCall callback);

} // namespace HTTPClient
} // namespace game
