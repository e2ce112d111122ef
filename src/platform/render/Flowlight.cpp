/*
 * Sets up the program and uniforms that lay a moving band of light over a sprite. Use turns the
 * material's properties, or defaults for those it lacks, into the sprite's rectangle, the tint and
 * the band's place, then binds the profile to unit 1. It draws nothing itself: the caller binds
 * the sprite's texture to unit 0 and draws.
 */
#include "platform/render/Flowlight.h"

#include <cmath>

namespace platform {

using engine::Vec2;

namespace {

// Dividing by spriteRect turns texture coordinates into shares of the sprite. The light fades out
// at both ends of the band and fills only the gap between colour and alpha, so clear pixels stay
// clear.
constexpr const char* kShader = R"(
uniform sampler2DArray flow;
uniform vec4 spriteRect;
uniform vec4 flowRect;
uniform float flowLayer;
uniform vec4 light;
uniform vec2 tiling;
uniform vec3 band; // its middle, its width, and how much it waves
void main() {
    color = Sprite();
    vec2 at = (uv.xy - spriteRect.xy) / spriteRect.zw;
    float along = at.x * tiling.x - (at.y - 0.5) * 0.3 * tiling.y + at.y * (1.0 - at.y) * 4.0 * band.z;
    float across = clamp((along - band.x) / band.y + 0.5, 0.0, 1.0);
    vec3 shine = textureLod(flow, vec3(flowRect.xy + flowRect.zw * vec2(across, at.y), flowLayer), 0.0).rgb;
    shine *= light.rgb * light.a * min(across * (1.0 - across) * 8.0, 1.0);
    color.rgb += max(color.a - color.rgb, 0.0) * shine;
})";

constexpr float kBandWidth = 0.3f; // in sprite widths, as are the next two
constexpr float kRunUp = 0.5f;
constexpr float kLap = 3.2f;

template<class Map>
typename Map::mapped_type Property(const Map& properties, std::string_view name, typename Map::mapped_type fallback) {
    const auto found = properties.find(name);
    return found == properties.end() ? fallback : found->second;
}

} // namespace

Flowlight::Flowlight() : program_(kShader) {}

void Flowlight::Use(const engine::Material& material, const Region& region, const TextureCache& textures, float seconds,
                    Vec2 outputSize) const {
    const auto real = [&](std::string_view name, float fallback) { return Property(material.reals, name, fallback); };
    const auto setRect = [&](const char* name, Vec2 origin, Vec2 size) {
        glUniform4f(program_.Uniform(name), origin.x, origin.y, size.x, size.y);
    };
    program_.Use(outputSize.x, outputSize.y);

    setRect("spriteRect", region.At({real("_XOffset", 0), real("_YOffset", 0)}),
            region.size * Vec2(real("_WidthRate", 1), real("_HeightRate", 1)));
    glUniform4fv(program_.Uniform("light"), 1, Property(material.vectors, "_FlowlightColor", {1, 1, 1, 1}).data());
    glUniform2fv(program_.Uniform("tiling"), 1, Property(material.vectors, "_Tiling", {1, 1, 0, 0}).data());
    const float travelled = seconds * real("_MoveSpeed", 2) / 2;
    // With the defaults the middle gains one sprite width a second, from -0.5 to 2.7, and starts
    // over; past 1.3 nothing is lit. The least width keeps the shader from dividing by zero.
    glUniform3f(program_.Uniform("band"), travelled - kLap * std::floor(travelled / kLap) - kRunUp,
                kBandWidth * std::max(real("_Width", 1), 0.01f), real("_AmScale", 0));

    const Region* profile = textures.Find(Property(material.textures, "_FlowTex", nullptr).get());
    // Find has to give a region for null, as the next lines read it.
    if (!profile) profile = textures.Find(nullptr);
    setRect("flowRect", profile->origin, profile->size);
    glUniform1f(program_.Uniform("flowLayer"), float(profile->layer));
    glUniform1i(program_.Uniform("flow"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, profile->texture->Name());
    // Unit 0 is made active again, for the caller binds the sprite's texture next.
    glActiveTexture(GL_TEXTURE0);
}

} // namespace platform
