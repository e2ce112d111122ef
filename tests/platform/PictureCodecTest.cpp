/*
 * Encodes small bitmaps and decodes them again, then gives the decoder foreign, truncated and
 * oversized input. PNG has to come back exactly and JPEG nearly, while a refusal shows as an empty
 * result.
 */
#include "platform/PictureCodec.h"

#include <gtest/gtest.h>

namespace {

using engine::Bitmap;

const platform::PictureCodec codec;

TEST(PictureCodecTest, ReadsWhatItWrites) {
    const Bitmap picture{1, 2, {255, 0, 0, 255, 10, 200, 30, 128}};
    const auto png = codec.Decode(codec.EncodePng(picture));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->height, 2);
    EXPECT_EQ(png->pixels, picture.pixels);

    // JPEG loses detail, hence the margin of 4, and it stores no alpha, so the pixel comes back
    // opaque.
    const auto jpeg = codec.Decode(codec.EncodeJpeg({1, 1, {200, 100, 0, 255}}, 95));
    ASSERT_TRUE(jpeg);
    EXPECT_NEAR(jpeg->pixels[0], 200, 4);
    EXPECT_EQ(jpeg->pixels[3], 255);
}

TEST(PictureCodecTest, RefusesWhatIsNoPictureOrAbsurdlyLarge) {
    const std::string png = codec.EncodePng(Bitmap::Black(64, 64));
    const std::string jpeg = codec.EncodeJpeg(Bitmap::Black(64, 64), 90);
    std::string bomb = jpeg;
    // After the two marker bytes come a two-byte length and one byte of precision, so the height
    // and width start at offset 5.
    bomb.replace(bomb.find("\xFF\xC0") + 5, 4, "\x1F\xFF\x1F\xFF"); // claims 8191 x 8191

    // The last picture has few pixels but one very long side, so a check of the area alone would
    // let it pass.
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), png.substr(0, 20), png.substr(0, png.size() - 30),
          jpeg.substr(0, jpeg.size() / 2), bomb, codec.EncodePng(Bitmap::Black(20'000, 1))})
        EXPECT_FALSE(codec.Decode(bytes)) << bytes.size();
}

} // namespace
