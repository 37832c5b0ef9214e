/*
 * Runs zlib over a whole input in memory, sharing one loop between compressing and decompressing.
 */
#include "engine/core/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include "engine/core/error.h"

namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // The 16 asks for the gzip container.
constexpr int kMemoryLevel = 8;
constexpr size_t kBlockBytes = 4096;

// The caller has started `stream` and ends it afterwards. `step` is `deflate` or `inflate`, which
// share a signature.
std::optional<std::string> Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    int status = Z_OK;
    // Z_OK means there is more to do, such as output that did not fit the block. Input that stops
    // early gives Z_BUF_ERROR, which ends the loop instead of spinning.
    while (status == Z_OK) {
        Bytef block[kBlockBytes];
        stream.next_out = block;
        stream.avail_out = kBlockBytes;
        status = step(&stream, flush);
        output.append(block, stream.next_out);
    }
    if (status != Z_STREAM_END) return std::nullopt;
    return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    // Zeroed fields make zlib use its own default allocator.
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("cannot start compressing");
    std::optional<std::string> packed = Pump(stream, bytes, deflate, Z_FINISH);
    deflateEnd(&stream);
    // Unpacked only after `deflateEnd`, as `value` throws when there is no result.
    return std::move(packed).value();
}

std::optional<std::string> Gunzip(std::string_view packed) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw Error("cannot start decompressing");
    std::optional<std::string> bytes = Pump(stream, packed, inflate, Z_NO_FLUSH);
    inflateEnd(&stream);
    return bytes;
}
