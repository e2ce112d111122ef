#pragma once

#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"

namespace game {

/// Makes a light sweep across its node's image, again and again.
class SetFlowTexMaterial : public engine::Component {
public:
    void Configure(engine::Attributes& attributes) override;

private:
    void Start() override { SetShader(); }
    void SetShader() const;

    engine::TexturePtr flowTex_;
    engine::Color tintCol_;
    float speed_ = 2;
    engine::Vec2 tiling_{1};
    float amScale_ = 0.05f;
    float width_ = 1;
};

} // namespace game
