#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A small emitter. It throws sprites from within its node's rectangle, anew each time that it is shown; they move
/// with the node. Its chance is its own, so effects never change how a seeded game goes.
class Particles : public Graphic {
public:
    void Restart() { fresh_ = true; }

    void Configure(Attributes& attributes) override;
    void Draw(Painter& painter, const Rect& rect) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float rotation, spin, size, age, life;
        std::size_t sprite, color;
    };

    bool Ticks() const override { return true; }
    void OnRunningChanged() override;
    void Animate(float seconds) override;
    void Emit(int count);
    float Between(Vec2 range);

    std::vector<Sprite> sprites_;
    std::vector<Color> colors_{kWhite};
    int burst_ = 0;
    float rate_ = 0;
    float duration_ = 0;
    // Ranges, from x to y.
    Vec2 life_{1}, speed_{100}, angle_{0, 360}, spin_{0}, size_{40};
    float endScale_ = 1;
    Vec2 gravity_{0};
    float drag_ = 0;
    float fade_ = 0.3f;

    std::vector<Particle> particles_;
    float time_ = 0;
    float owed_ = 0;
    std::uint32_t chance_ = 1;
    bool fresh_ = true;
};

} // namespace engine
