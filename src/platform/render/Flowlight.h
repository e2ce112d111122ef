#pragma once

#include "engine/render/Material.h"
#include "platform/render/Program.h"
#include "platform/render/TextureCache.h"

namespace platform {

/// The material shader "Flowlight": a slanted band of light that sweeps across a sprite, rests, and comes again.
///
/// "_FlowTex" is the band's profile and "_FlowlightColor" its tint; "_MoveSpeed", "_Width", "_Tiling" and "_AmScale"
/// (how much it waves) shape it; "_XOffset", "_YOffset", "_WidthRate" and "_HeightRate" locate the sprite within its
/// texture.
class Flowlight {
public:
    static constexpr std::string_view kName = "Flowlight";

    Flowlight();

    /// `region` is where the sprite's texture lies.
    void Use(const engine::Material& material, const Region& region, const TextureCache& textures, float seconds,
             engine::Vec2 outputSize) const;

private:
    Program program_;
};

} // namespace platform
