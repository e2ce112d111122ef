#pragma once

#include "engine/animation/Ease.h"
#include "engine/assets/Sprite.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Attributes;
class Node;

/// Keyframes for the nodes at some paths. A clip is data, shared by all that play it.
struct Clip {
    using Value = std::variant<float, Vec2, Color, bool, Sprite>;

    /// Something about a node that can be keyed.
    struct Property {
        std::string_view name;
        Value (*get)(const Node&);
        void (*set)(const Node&, const Value&);
    };

    struct Key {
        float time = 0;
        Value value;
        Ease ease = Ease::Linear; ///< of the way into this key
    };

    struct Track {
        std::string path;
        const Property* property = nullptr;
        std::vector<Key> keys; ///< at least one, by time

        Value At(float time) const;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    float phase = 0; ///< where a loop starts
    std::vector<Track> tracks;

    /// Adds a track for each property among the attributes.
    void ReadTracks(const std::string& path, Attributes& attributes);
    void Configure(Attributes& attributes);
};

using ClipPtr = std::shared_ptr<const Clip>;

} // namespace engine
