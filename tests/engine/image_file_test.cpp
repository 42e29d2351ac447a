/*
 * Sends images through PNG and back, and feeds the decoder bytes it must turn down with an empty
 * result, while a failed write throws.
 */
#include "engine/render/image_file.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace fw {
namespace {

TEST(ImageFile, APngKeepsEveryPixel) {
    // With alpha 4, colours this low would round to 0 if they were ever multiplied by it.
    Image image(3, 2, {1, 2, 3, 4});
    image.At(2, 0) = {200, 100, 50, 255};
    const Image decoded = DecodeImage(EncodePng(image)).value();
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.pixels, image.pixels);
}

TEST(ImageFile, RefusesWhatIsDamagedForeignOrHuge) {
    const std::string png = EncodePng(Image(8, 8));
    const std::string refused[] = {"", "<html>", png.substr(0, png.size() / 2), "P5 1 1 255 x",
                                   EncodePng(Image(kLongestImageSide + 1, 1))};
    for (const std::string& bytes : refused) EXPECT_FALSE(DecodeImage(bytes)) << bytes.size() << " bytes";
    EXPECT_THROW(WritePng(Image(1, 1), "/no/such/folder/picture.png"), Error);
}

}  // namespace
}  // namespace fw
