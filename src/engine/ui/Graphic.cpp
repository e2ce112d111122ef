/*
 * Reads from the layout the colour and blending that all graphics share.
 */
#include "engine/ui/Graphic.h"

#include "engine/layout/Attributes.h"

namespace engine {

void Graphic::Configure(Attributes& attributes) {
    attributes.Read("color", color_);
    attributes.Read("additive", additive_);
}

} // namespace engine
