#include "engine/compress/deflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace Engine {

namespace {

// Raw DEFLATE: negative window bits leave out the zlib header and its Adler-32.
constexpr int RAW_WINDOW_BITS = -15;
constexpr size_t CHUNK = 64 * 1024;

Bytef* Input(std::string_view bytes) {
    // zlib reads through a pointer that is not const in its older interface; it never writes.
    return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

// zlib counts in 32-bit unsigned; every input here is far smaller, and a larger one is refused.
uInt Count(size_t size) {
    if (size > std::numeric_limits<uInt>::max()) throw std::length_error("input over 4 GiB");
    return static_cast<uInt>(size);
}

}  // namespace

std::string Deflate(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RAW_WINDOW_BITS, 9,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("zlib could not start compressing");
    }
    std::string out(deflateBound(&stream, Count(bytes.size())), '\0');
    stream.next_in = Input(bytes);
    stream.avail_in = Count(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = Count(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("zlib could not compress");
    return out;
}

std::string Inflate(std::string_view deflated, size_t maxBytes) {
    z_stream stream{};
    if (inflateInit2(&stream, RAW_WINDOW_BITS) != Z_OK) {
        throw std::runtime_error("zlib could not start inflating");
    }
    stream.next_in = Input(deflated);
    stream.avail_in = Count(deflated.size());
    std::string out;
    std::array<Bytef, CHUNK> chunk{};
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = chunk.data();
        stream.avail_out = CHUNK;
        result = inflate(&stream, Z_NO_FLUSH);
        const size_t produced = CHUNK - stream.avail_out;
        if (out.size() + produced > maxBytes) {
            inflateEnd(&stream);
            throw InflateError(InflateError::Kind::TooLarge,
                               "it inflates to more than " + std::to_string(maxBytes) + " bytes");
        }
        out.append(reinterpret_cast<const char*>(chunk.data()), produced);
    }
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) {
        throw InflateError(InflateError::Kind::Damaged,
                           result == Z_STREAM_END
                               ? "bytes follow the compressed data"
                               : "the compressed data is cut short or not valid");
    }
    return out;
}

uint32_t Crc32(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // Fed in pieces a 32-bit count can hold.
    while (!bytes.empty()) {
        const size_t piece = std::min<size_t>(bytes.size(), 1u << 30);
        crc = crc32(crc, Input(bytes), static_cast<uInt>(piece));
        bytes.remove_prefix(piece);
    }
    return static_cast<uint32_t>(crc);
}

}  // namespace Engine
