/*
 * Checks how pictures are decoded, halved into smaller levels, kept in a ready form and decoded in
 * the background. Small bitmaps with known bytes are encoded as PNG and decoded again, and
 * Picture::Decode called directly serves as the measure for both the ready form and
 * PictureDecoder. The decoder hands out futures, so its failures surface at get(), and under a
 * limit a picture counts as held until it is given to Discard.
 */
#include "engine/render/picture_decoder.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/render/ready_picture.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Pair;

// Each value fills all four channels of one pixel, alpha included, so 255 is opaque white and 90
// is a partly clear grey. Values go row by row and must not outnumber the pixels; with fewer, the
// remaining pixels stay as the Bitmap constructor left them.
Bitmap Grey(int width, int height, std::vector<uint8_t> values) {
    Bitmap bitmap(width, height);
    for (size_t i = 0; i < values.size(); ++i) std::fill_n(&bitmap.bytes[i * Bitmap::kChannels], 4, values[i]);
    return bitmap;
}

// One channel stands for the pixel, since Grey makes all of them equal.
std::vector<uint8_t> Reds(const Bitmap& bitmap) {
    std::vector<uint8_t> reds;
    for (size_t i = 0; i < bitmap.bytes.size(); i += Bitmap::kChannels) reds.push_back(bitmap.bytes[i]);
    return reds;
}

std::string PngOf(const Bitmap& bitmap) {
    const TemporaryFolder folder;
    bitmap.SavePng(folder / "picture.png");
    // The result is read before `folder` is destroyed at the end of the function.
    return ReadFile(folder / "picture.png");
}

TEST(PictureTest, HalvingAveragesEachSquareOfFour) {
    struct Case {
        Bitmap level;
        int width, height;
        std::vector<uint8_t> expected;
    };
    // Averages round to the nearest whole number and halves go up: 61 / 4 = 15.25 gives 15, 0.5
    // gives 1 and 9.5 gives 10.
    const Case cases[] = {
        {Grey(4, 2, {0, 4, 10, 10, 8, 0, 20, 21}), 2, 1, {3, 15}},
        // Halving rounds down, so the odd last column and row are left out.
        {Grey(3, 3, {4, 8, 255, 12, 16, 255, 255, 255, 255}), 1, 1, {10}},
        // A side of one pixel stays one pixel and is averaged along the other.
        {Grey(1, 4, {0, 1, 100, 200}), 1, 2, {1, 150}},
        {Grey(2, 1, {9, 10}), 1, 1, {10}},
    };
    for (const Case& c : cases) {
        const Bitmap half = Picture::Halve(c.level);
        EXPECT_EQ(half.width, c.width);
        EXPECT_EQ(half.height, c.height);
        EXPECT_THAT(Reds(half), ElementsAreArray(c.expected)) << c.level.width << "x" << c.level.height;
    }
}

TEST(PictureTest, DecodingPremultipliesAndMakesEveryLevel) {
    Bitmap source = Grey(5, 3, {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255});
    // A single pixel that is not fully opaque is enough to make the whole picture count as not
    // opaque.
    source.Pixel(0, 0)[3] = 128;
    const std::string png = PngOf(source);

    const Picture picture = Picture::Decode(png, true);
    std::vector<std::pair<int, int>> sizes;
    for (const Bitmap& level : picture.levels) sizes.emplace_back(level.width, level.height);
    EXPECT_THAT(sizes, ElementsAre(Pair(5, 3), Pair(2, 1), Pair(1, 1)));
    // Premultiplying turns white at alpha 128 into 128. The next level averages the premultiplied
    // values: (128 + 3 * 255) / 4 = 223.25, so 223.
    EXPECT_EQ(picture.levels[0].bytes[0], 128);
    EXPECT_EQ(picture.levels[1].bytes[0], 223);
    EXPECT_FALSE(picture.opaque);

    const Picture flat = Picture::Decode(PngOf(Grey(2, 2, {255, 255, 255, 255})), false);
    // Without the flag only the full size is made, although a 2x2 picture could still be halved.
    EXPECT_EQ(flat.levels.size(), 1U);
    EXPECT_TRUE(flat.opaque);
}

std::vector<std::pair<int, int>> SizesOf(const Picture& picture) {
    std::vector<std::pair<int, int>> sizes;
    for (const Bitmap& level : picture.levels) sizes.emplace_back(level.width, level.height);
    return sizes;
}

// Kept ready for the card, a picture reads back as the game would have decoded its PNG, level for level.
TEST(PictureTest, APictureMadeReadyReadsBackAsItsPngDecodes) {
    // The greys bring their own alpha, so premultiplying changes them: 90 at alpha 90 becomes
    // about 32. The two pixels set below add a white one with partial alpha and one with none.
    Bitmap clear = Grey(7, 3, {255, 90, 255, 3, 255, 255, 40, 255, 255, 255, 0, 255, 255, 255, 255, 255, 255, 255, 8});
    clear.Pixel(1, 1)[3] = 100;
    clear.Pixel(6, 2)[3] = 0;
    Bitmap opaque(4, 4);
    // Every fourth byte is alpha and stays 255. The others wrap at 256, so byte 37 holds 259 - 256
    // = 3.
    for (size_t i = 0; i < opaque.bytes.size(); ++i) opaque.bytes[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(i * 7);
    for (const Bitmap& source : {clear, opaque, Grey(1, 1, {77})}) {
        SCOPED_TRACE(fmt::format("{}x{}", source.width, source.height));
        const Picture expected = Picture::Decode(PngOf(source), true);
        const std::string ready = ReadyPicture::Write(expected);
        EXPECT_EQ(Picture::SizeOf(ready), std::pair(source.width, source.height));

        const Picture read = Picture::Decode(ready, true);
        EXPECT_EQ(SizesOf(read), SizesOf(expected));
        // A failed EXPECT on the sizes does not end the test, so the loop is bounded by both
        // lists.
        for (size_t i = 0; i < read.levels.size() && i < expected.levels.size(); ++i)
            EXPECT_EQ(read.levels[i].bytes, expected.levels[i].bytes) << "level " << i;
        EXPECT_EQ(read.opaque, expected.opaque);

        // The ready form was written with every level, yet a reader that asks for none of the
        // smaller ones gets just the first.
        const Picture full = Picture::Decode(ready, false);
        ASSERT_EQ(full.levels.size(), 1U);
        EXPECT_EQ(full.levels[0].bytes, expected.levels[0].bytes);
    }
}

TEST(PictureTest, AReadyPictureCutShortIsRefused) {
    const std::string ready = ReadyPicture::Write(Picture::Decode(PngOf(Grey(6, 2, {1, 2, 3, 4, 5, 6, 7})), true));
    // The cuts lose only the last byte, or leave just the first 30 or 12 bytes.
    for (const size_t length : {ready.size() - 1, size_t{30}, size_t{12}}) {
        EXPECT_THROW(Picture::Decode(std::string_view(ready).substr(0, length), true), std::exception) << length;
    }
    // Asking for the size of such a stub answers 0x0 where decoding throws.
    EXPECT_EQ(Picture::SizeOf(std::string_view(ready).substr(0, 12)), std::pair(0, 0));
}

TEST(PictureTest, TheDecoderMatchesDecodingInPlaceAndPassesOnFailures) {
    const std::string png = PngOf(Grey(4, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    PictureDecoder decoder(2);
    auto good = decoder.Decode(png, true);
    auto bad = decoder.Decode("not a picture", true);

    const Picture expected = Picture::Decode(png, true);
    const Picture decoded = good.get();
    ASSERT_EQ(decoded.levels.size(), expected.levels.size());
    for (size_t i = 0; i < decoded.levels.size(); ++i) EXPECT_EQ(decoded.levels[i].bytes, expected.levels[i].bytes);
    // The call to Decode itself returned normally; the exception waits in the future until get()
    // throws it here.
    EXPECT_THAT([&] { bad.get(); }, testing::ThrowsMessage<std::exception>(HasSubstr("not a readable picture")));

    // Freed pictures go to the threads; the decoder still joins them cleanly.
    decoder.Discard(Picture::Decode(png, true));
}

TEST(PictureTest, ALimitedDecoderWaitsForPicturesToBeDiscarded) {
    const std::string png = PngOf(Grey(2, 2, {1, 2, 3, 4}));
    PictureDecoder decoder(3);
    decoder.LimitHeld(1);
    // The failing request goes first, so if it kept the only place, `first` would never be
    // decoded.
    auto failing = decoder.Decode("not a picture", false);
    auto first = decoder.Decode(png, false);
    auto second = decoder.Decode(png, false);

    // A failure holds nothing.
    EXPECT_THROW(failing.get(), std::exception);
    // Taking the picture out of its future does not free its place; only Discard does.
    Picture picture = first.get();
    // A slow machine cannot fail this check wrongly, because `second` must not be ready however
    // long the wait lasts.
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    decoder.Discard(std::move(picture));
    // This get() has to come after Discard: while the one place is taken it would block for good.
    EXPECT_EQ(second.get().levels.front().bytes, Picture::Decode(png, false).levels.front().bytes);
}

}  // namespace
