#pragma once
// Raw DEFLATE (RFC 1951, no zlib or gzip wrapper) and the CRC-32 of ISO 3309, through zlib.
// Inflating is bounded: it works in chunks and stops as soon as the output would pass the cap,
// so a few kilobytes that claim to hold gigabytes cost no more than the cap.
//
//   std::string packed = Engine::Deflate(text);
//   std::string again = Engine::Inflate(packed, 1 << 20);  // == text
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class InflateError : public std::runtime_error {
public:
    enum class Kind { TooLarge, Damaged };
    InflateError(Kind kind, const std::string& what) : std::runtime_error(what), _kind(kind) {}
    Kind What() const { return _kind; }

private:
    Kind _kind;
};

// The bytes compressed at zlib's best level.
std::string Deflate(std::string_view bytes);

// The bytes of a raw DEFLATE stream that ends exactly at the end of the input. An InflateError of
// kind TooLarge as soon as the output would exceed maxBytes; of kind Damaged when the stream is
// not valid, ends early, or is followed by more bytes.
std::string Inflate(std::string_view deflated, size_t maxBytes);

// The CRC-32 (the one of zip, PNG and gzip) of the bytes.
uint32_t Crc32(std::string_view bytes);

}  // namespace Engine
