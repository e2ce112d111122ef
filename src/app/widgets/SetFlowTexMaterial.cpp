/*
 * Reads the look of a moving light from the layout and, at Start, gives the node's image a
 * "Flowlight" material made from it. Configure has to come first, because the values are copied
 * into the material once. The node must have an Image.
 */
#include "app/widgets/SetFlowTexMaterial.h"

#include "engine/layout/Attributes.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace game {

using namespace engine;

void SetFlowTexMaterial::Configure(Attributes& attributes) {
    // Only the sprite's texture is kept, not its place in an atlas.
    if (Sprite sprite; attributes.Read("texture", sprite)) flowTex_ = sprite.texture;
    attributes.Read("color", tintCol_);
    attributes.Read("speed", speed_);
    attributes.Read("tiling", tiling_);
    attributes.Read("am-scale", amScale_);
    attributes.Read("width", width_);
}

void SetFlowTexMaterial::SetShader() const {
    constexpr float kClipSoft = 10;
    // The sprite must be set by now: its place is read here and not followed if the image changes
    // later.
    const auto image = GetNode().Get<Image>();
    // Where the sprite lies in its atlas, so that the light keeps to it.
    const Rect uv = image->GetSprite().uv;
    // A material of its own for each component, so that images can differ in colour and speed. A
    // sprite from (0.25, 0.5) to (0.5, 1) gives rates of 0.25 and 0.5, with offsets of 0.25 and
    // 0.5.
    image->SetMaterial(std::make_shared<Material>(
        Material{.shader = "Flowlight",
                 .reals = {{"_MoveSpeed", speed_},
                           {"_AmScale", amScale_},
                           {"_Width", width_},
                           {"_WidthRate", uv.Size().x},
                           {"_HeightRate", uv.Size().y},
                           {"_XOffset", uv.min.x},
                           {"_YOffset", uv.min.y},
                           {"_ClipSoftX", kClipSoft},
                           {"_ClipSoftY", kClipSoft}},
                 .vectors = {{"_FlowlightColor", {tintCol_.r, tintCol_.g, tintCol_.b, tintCol_.a}},
                             {"_Tiling", {tiling_.x, tiling_.y, 0, 0}}},
                 .textures = {{"_FlowTex", flowTex_}}}));
}

} // namespace game
