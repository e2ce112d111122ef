#pragma once

#include "engine/core/Event.h"
#include "engine/core/Service.h"

#include <functional>

namespace engine {

/// The running program as the game sees it. The frame loop tells it about pauses and watches for the wish to quit.
class Application : public Service<Application> {
public:
    /// Ends the program after this frame.
    void Quit() { quitting_ = true; }
    bool Quitting() const { return quitting_; }

    /// True when the game goes to the background, false when it comes back.
    Event<bool> pauseChanged;
    /// Asked as the program ends, once the scene has: while it answers true, the requests under way are seen through,
    /// a few seconds at most, so that what mustn't be lost, such as the saved game, still goes out.
    std::function<bool()> sending;

private:
    bool quitting_ = false;
};

} // namespace engine
