/*
 * Emits, moves and draws small sprites. `Configure` reads the ranges, and `Animate` starts afresh
 * when `fresh_` is set, emits what is due, moves the particles and removes the old ones. `Emit`
 * draws each particle's values through `Between`, and `Draw` derives size and alpha from the share
 * of its life that has passed.
 */
#include "engine/animation/Particles.h"

#include "engine/core/Clock.h"
#include "engine/layout/Attributes.h"
#include "engine/render/Painter.h"

#include <cmath>

namespace engine {

void Particles::Configure(Attributes& attributes) {
    Graphic::Configure(attributes);
    attributes.Read("sprite", sprites_);
    attributes.Read("colors", colors_);
    attributes.Read("burst", burst_);
    attributes.Read("rate", rate_);
    attributes.Read("duration", duration_);
    attributes.Read("life", life_);
    attributes.Read("speed", speed_);
    attributes.Read("angle", angle_);
    attributes.Read("spin", spin_);
    attributes.Read("particle-size", size_);
    attributes.Read("end-scale", endScale_);
    attributes.Read("drag", drag_);
    attributes.Read("fade", fade_);
    // One number is a pull downwards, whatever its sign.
    if (std::vector<float> pull; attributes.Read("gravity", pull) && !pull.empty())
        gravity_ = pull.size() == 1 ? Vec2(0, -std::abs(pull[0])) : Vec2(pull[0], pull[1]);
    // `Emit` takes remainders by both sizes, so neither list may be empty. An empty sprite is
    // drawn as a plain square.
    if (sprites_.empty()) sprites_.emplace_back();
    if (colors_.empty()) colors_.push_back(kWhite);
}

void Particles::OnRunningChanged() {
    particles_.clear();
    fresh_ = true;
}

// Steps the emitter's own generator, whose unsigned overflow is meant to wrap. The upper 24 bits
// make a share from 0 to just below 1: a share of 0.5 in the range 40 to 60 gives 50.
float Particles::Between(Vec2 range) {
    chance_ = chance_ * 1664525u + 1013904223u;
    return Lerp(range.x, range.y, float(chance_ >> 8) / (1 << 24));
}

void Particles::Emit(int count) {
    const Rect area = GetNode().LocalRect();
    // The capacity reserved in `Animate` is the limit; particles beyond it are dropped, not put
    // off.
    for (; count > 0 && particles_.size() < particles_.capacity(); --count) {
        const float spin = Between(spin_);
        particles_.push_back({.position = area.At({Between({0, 1}), Between({0, 1})}),
                              .velocity = Direction(Between(angle_)) * Between(speed_),
                              .rotation = spin == 0 ? 0 : Between({0, 360}),
                              .spin = spin,
                              .size = Between(size_),
                              .age = 0,
                              .life = Between(life_),
                              .sprite = std::size_t(Between({0, 1000})) % sprites_.size(),
                              .color = std::size_t(Between({0, 1000})) % colors_.size()});
    }
}

void Particles::Animate(float seconds) {
    if (std::exchange(fresh_, false)) {
        particles_.clear();
        // Room for the burst and for as many as can be alive at the steady rate. A burst of 10, a
        // rate of 20 and a life of up to 2 seconds reserve 10 + 40 + 2 = 52.
        particles_.reserve(std::max(burst_, 0) + std::size_t(std::max(rate_ * std::max(life_.x, life_.y), 0.0f)) + 2);
        const Vec2 place = GetNode().WorldPosition();
        // Time and place go into the chance, so that emitters shown together don't all look alike.
        chance_ +=
            std::uint32_t(Clock::Get().Frame() * 7919) + std::uint32_t(std::lround(place.x * 131 + place.y * 977));
        time_ = owed_ = 0;
        Emit(burst_);
    }
    time_ += seconds;
    if (duration_ <= 0 || time_ <= duration_) {
        // The fraction is carried over: at a rate of 30, a frame of 0.05 seconds owes 1.5, so one
        // is emitted now and 0.5 stays owed.
        owed_ += rate_ * seconds;
        const int due = static_cast<int>(owed_);
        owed_ -= float(due);
        if (due > 0) Emit(due);
    }

    // Exponential, so two half frames slow a particle as much as one whole frame.
    const float kept = std::exp(-drag_ * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + gravity_ * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // What remains has an age below its life, so `Draw` never divides by a life of zero.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::Draw(Painter& painter, const Rect&) const {
    constexpr float kFadeIn = 0.08f;
    for (const Particle& particle : particles_) {
        const Sprite& sprite = sprites_[particle.sprite];
        const float share = particle.age / particle.life;
        // Fades in over the first 8% of life and out over the last `fade_` share. With 0.3, a
        // particle at 0.85 of its life has half its alpha.
        const float alpha = Clamp01(share / kFadeIn) * (fade_ > 0 ? Clamp01((1 - share) / fade_) : 1);
        const Color color = GetColor() * colors_[particle.color];
        // The longer side becomes 1, so a sprite of 200 by 100 is drawn at 1 by 0.5 times the
        // particle's size.
        const Vec2 shape = sprite ? sprite.size / std::max(sprite.size.x, sprite.size.y) : Vec2(1);
        const Transform place =
            Transform::From(particle.position, particle.rotation, shape * particle.size * Lerp(1.0f, endScale_, share));

        // Taking off 0.5 puts the middle at the origin, so the particle turns and scales about its
        // centre.
        const auto corner = [&](Vec2 at) { return Painter::Corner{place(at - 0.5f), sprite.uv.At(at)}; };
        painter.Use(sprite.texture.get(), color.WithAlpha(color.a * alpha), Additive());
        painter.Quad({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}

} // namespace engine
