/*
 * Writes and reads a file made of a fixed header, a table of compressed sizes and then the
 * compressed levels in the same order. Reading walks the table and the data side by side, and
 * makes by halving the levels that the file lacks. Writing packs the levels apart from the file
 * first, because their sizes go before their data.
 */
#include "engine/render/ready_picture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <zstd.h>

#include "engine/core/error.h"
#include "engine/render/picture_decoder.h"

namespace {

// Like a PNG's: a first byte that no text starts with, and a line end that a transfer as text would change.
constexpr std::string_view kSignature{"\x8bLEVELS\n", 8};
// Two unused bytes after the level count bring the table to 20. With three levels the data starts
// at 20 + 4 * 3 = 32.
constexpr size_t kWidthAt = 8, kHeightAt = 12, kOpaqueAt = 16, kLevelCountAt = 17, kSizesAt = 20;
// Slow to write, and the fastest to read of zstd's levels.
constexpr int kCompression = 19;

// The low byte comes first, whatever the machine's own order: 44, 1, 0, 0 gives 300. `AppendWord`
// must keep to the same order.
uint32_t ReadWord(std::string_view file, size_t at) {
    if (file.size() < at + 4) throw Error("the picture is cut short");
    uint32_t value = 0;
    for (int byte = 3; byte >= 0; --byte) value = value << 8 | static_cast<unsigned char>(file[at + byte]);
    return value;
}

void AppendWord(std::string& file, uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) file += static_cast<char>(value >> (8 * byte) & 0xFF);
}

}  // namespace

namespace ReadyPicture {

bool Is(std::string_view file) { return file.starts_with(kSignature); }

std::pair<int, int> SizeOf(std::string_view file) {
    // Tested here because `ReadWord` would throw on a short file, and this answers with zeros
    // instead.
    if (file.size() < kSizesAt) return {0, 0};
    return {static_cast<int>(ReadWord(file, kWidthAt)), static_cast<int>(ReadWord(file, kHeightAt))};
}

Picture Read(std::string_view file, bool withMipmaps) {
    if (!Is(file) || file.size() < kSizesAt) throw Error("not a picture of levels");
    const auto [width, height] = SizeOf(file);
    const int stored = static_cast<unsigned char>(file[kLevelCountAt]);
    constexpr int kLargestSide = 1 << 14;
    // Checked before any pixels are allocated, so a damaged header cannot ask for huge memory. A
    // stored side of 2^31 or more arrives here negative and is refused too.
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide || stored == 0) {
        throw Error("the picture has no pixels or too many");
    }
    Picture picture{.opaque = file[kOpaqueAt] != 0};
    const int wanted = withMipmaps ? stored : 1;
    // The data follows the whole table, so this counts the stored levels even when only the first
    // is wanted.
    size_t at = kSizesAt + 4 * static_cast<size_t>(stored);
    for (int level = 0; level < wanted; ++level) {
        const size_t size = ReadWord(file, kSizesAt + 4 * static_cast<size_t>(level));
        if (file.size() < at + size) throw Error("the picture is cut short");
        Bitmap& pixels = picture.levels.emplace_back(std::max(1, width >> level), std::max(1, height >> level));
        const size_t made = ZSTD_decompress(pixels.bytes.data(), pixels.bytes.size(), file.data() + at, size);
        // An error from zstd is a value near the largest `size_t`, so this one comparison catches
        // both a failure and a wrong length.
        if (made != pixels.bytes.size()) throw Error("level {} of the picture is damaged", level);
        at += size;
        if (pixels.width == 1 && pixels.height == 1) break;
    }
    // A picture of 8 by 8 stored with two levels has 8 and 4 already; 2 and 1 are made here.
    while (withMipmaps && (picture.levels.back().width > 1 || picture.levels.back().height > 1)) {
        picture.levels.push_back(Picture::Halve(picture.levels.back()));
    }
    return picture;
}

std::string Write(const Picture& picture) {
    const Bitmap& full = picture.levels.at(0);
    std::string file(kSignature);
    AppendWord(file, full.width);
    AppendWord(file, full.height);
    file += static_cast<char>(picture.opaque);
    file += static_cast<char>(picture.levels.size());
    file.append(2, '\0');
    std::vector<std::string> levels;
    for (const Bitmap& level : picture.levels) {
        // The bound is the most that compression can need; the string is cut to the real size
        // afterwards.
        std::string& packed = levels.emplace_back(ZSTD_compressBound(level.bytes.size()), '\0');
        const size_t size =
            ZSTD_compress(packed.data(), packed.size(), level.bytes.data(), level.bytes.size(), kCompression);
        if (ZSTD_isError(size)) throw Error("cannot compress a picture: {}", ZSTD_getErrorName(size));
        packed.resize(size);
        AppendWord(file, static_cast<uint32_t>(size));
    }
    for (const std::string& level : levels) file += level;
    return file;
}

}  // namespace ReadyPicture
