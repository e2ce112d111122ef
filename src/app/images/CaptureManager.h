#pragma once

#include "engine/assets/Texture.h"
#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// Makes the square avatar that is uploaded, by showing a picture on the scene's capture canvas and reading it back.
class CaptureManager : public engine::Singleton<CaptureManager> {
public:
    void Init(const engine::Node& captureCanvas);
    /// Calls back a few frames later. Should the scene end meanwhile, the call gets `target` itself.
    void StartCapture(const engine::TexturePtr& target, std::function<void(engine::TexturePtr)> call);

private:
    void InitRect();

    engine::Node captureCanvas_;
    engine::Rect captureRect_;
    int running_ = 0;
};

} // namespace game
