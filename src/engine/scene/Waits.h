#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Service.h"
#include "engine/scene/Node.h"

#include <deque>

namespace engine {

/// Calls that come later. Each belongs to a node, visible or not, and is dropped when that dies. Owned by the engine.
class Waits : public Service<Waits> {
public:
    /// After that much frame time, in a later frame.
    void Seconds(const Node& owner, float seconds, Action call);
    /// At each frame end, after drawing, for as long as it answers true. The first is the end of this frame, or of
    /// the next when this one is ending already.
    void EachFrameEnd(const Node& owner, std::function<bool()> call);

    void RunTimed();
    void RunFrameEnd();

private:
    struct Timed {
        Node owner;
        double due;
        std::uint64_t startFrame;
        Action call;
    };
    struct Repeated {
        Node owner;
        std::function<bool()> call;
    };

    // Deques, so that a running call stays in place while it adds another.
    std::deque<Timed> timed_;
    std::deque<Repeated> repeated_;
};

} // namespace engine
