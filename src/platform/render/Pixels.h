#pragma once

#include "engine/assets/Bitmap.h"
#include "platform/FreeTypeFonts.h"

/// What is done to a picture on its way into a texture.
namespace platform::pixels {

void Premultiply(engine::Bitmap& bitmap);
/// The next mipmap level of a premultiplied picture.
engine::Bitmap Halved(const engine::Bitmap& bitmap);
/// The picture at (border, border) within a larger one, which its edge pixels fill.
engine::Bitmap Extruded(const engine::Bitmap& bitmap, int border, int width, int height);

/// The shape grown by a radius in pixels, with round corners.
Coverage Grown(const Coverage& shape, float radius);
/// The shape in premultiplied white, inside a clear border of one pixel.
engine::Bitmap InWhite(const Coverage& shape);

} // namespace platform::pixels
