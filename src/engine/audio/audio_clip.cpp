/*
 * Works out how long an Ogg Vorbis file plays without decoding it: the sample rate comes from the
 * first page, the number of samples from the last. TakePage cuts one page at a time off the front
 * of the view, and nothing is copied.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>

namespace {

constexpr std::string_view kPageMark = "OggS";
constexpr size_t kPagePositionAt = 6;
constexpr size_t kPageSegmentsAt = 26;
constexpr size_t kPageHeaderBytes = 27;
constexpr size_t kPageFlagsAt = 5;
constexpr int kLastPageFlag = 4;

constexpr std::string_view kVorbisMark = "\1vorbis";
constexpr size_t kVorbisRateAt = 12;

// Goes from the last byte to the first: 44 AC 00 00 in hexadecimal gives 0xAC44, which is 44100.
uint64_t LittleEndian(std::string_view bytes) {
    uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | static_cast<uint8_t>(*byte);
    return value;
}

struct Page {
    std::string_view body;
    uint64_t samplesSoFar;
    bool isLast;
};

std::optional<Page> TakePage(std::string_view& bytes) {
    if (bytes.size() < kPageHeaderBytes || !bytes.starts_with(kPageMark)) return std::nullopt;
    const size_t segments = static_cast<uint8_t>(bytes[kPageSegmentsAt]);
    const size_t bodyAt = kPageHeaderBytes + segments;
    size_t bodyBytes = 0;
    // Sizes run up to 255, and a signed char would turn 200 into -56. A table cut short is caught
    // by the check below.
    for (const char size : bytes.substr(kPageHeaderBytes, segments)) bodyBytes += static_cast<uint8_t>(size);
    if (bytes.size() < bodyAt + bodyBytes) return std::nullopt;

    const Page page{bytes.substr(bodyAt, bodyBytes), LittleEndian(bytes.substr(kPagePositionAt, 8)),
                    (bytes[kPageFlagsAt] & kLastPageFlag) != 0};
    bytes.remove_prefix(bodyAt + bodyBytes);
    return page;
}

}  // namespace

std::optional<double> OggSeconds(std::string_view bytes) {
    std::optional<Page> page = TakePage(bytes);
    if (!page || !page->body.starts_with(kVorbisMark) || page->body.size() < kVorbisRateAt + 4) return std::nullopt;
    const uint64_t rate = LittleEndian(page->body.substr(kVorbisRateAt, 4));

    while (page && !page->isLast) page = TakePage(bytes);
    // No page here means that the data broke off before a page marked as the last.
    if (!page || rate == 0) return std::nullopt;
    return static_cast<double>(page->samplesSoFar) / static_cast<double>(rate);
}
