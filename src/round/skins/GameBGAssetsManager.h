#pragma once

#include "engine/core/Process.h"
#include "engine/ui/RawImage.h"

namespace game {

/// The eight round backgrounds, one for each skin.
class GameBGAssetsManager : public engine::Singleton<GameBGAssetsManager> {
public:
    /// Starts the load.
    void Init() const;
    /// Null until the load has finished.
    engine::TexturePtr GetTexture(int skinId) const;
    /// As soon as the load has finished.
    void SetTexture(const engine::Ref<engine::RawImage>& image, int skinIdx) const;
    void SetTexture(const engine::Ref<engine::RawImage>& image) const;
};

} // namespace game
