#include "engine/audio/ogg_format.h"

#include <algorithm>
#include <string_view>

namespace Engine {
namespace {

// An Ogg page header: "OggS", version 0, flags, granule position (8 bytes), serial, sequence,
// checksum (4 each), the number of segments, then one length byte per segment.
constexpr size_t PAGE_HEADER = 27;
constexpr size_t GRANULE_AT = 6;
constexpr size_t SEGMENTS_AT = 26;
// The Vorbis identification packet: type 1, "vorbis", version (4), channels (1), rate (4).
constexpr size_t IDENTIFICATION_SIZE = 16;
constexpr uint64_t NO_GRANULE = ~uint64_t{0};

uint64_t Little(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value |= static_cast<uint64_t>(bytes[at + i]) << (8 * i);
    return value;
}

bool IsPageAt(std::span<const uint8_t> bytes, size_t at) {
    static constexpr std::string_view CAPTURE = "OggS";
    if (at + PAGE_HEADER > bytes.size()) return false;
    if (!std::equal(CAPTURE.begin(), CAPTURE.end(), bytes.begin() + static_cast<ptrdiff_t>(at)))
        return false;
    return bytes[at + 4] == 0 && at + PAGE_HEADER + bytes[at + SEGMENTS_AT] <= bytes.size();
}

// Where the page at `at` (which IsPageAt accepted) ends; past the bytes when they stop early.
size_t PageEnd(std::span<const uint8_t> bytes, size_t at) {
    size_t segments = bytes[at + SEGMENTS_AT];
    size_t end = at + PAGE_HEADER + segments;
    for (size_t i = 0; i < segments; ++i) end += bytes[at + PAGE_HEADER + i];
    return end;
}

}  // namespace

std::optional<WavFormat> ReadOggVorbisFormat(std::span<const uint8_t> head,
                                             std::span<const uint8_t> tail, std::string& error) {
    if (!IsPageAt(head, 0)) {
        error = "it is not an Ogg file";
        return std::nullopt;
    }
    size_t bodyStart = PAGE_HEADER + head[SEGMENTS_AT];
    std::span<const uint8_t> packet =
        head.subspan(bodyStart, std::min(PageEnd(head, 0), head.size()) - bodyStart);
    static constexpr std::string_view VORBIS = "vorbis";
    if (packet.size() < IDENTIFICATION_SIZE || packet[0] != 1 ||
        !std::equal(VORBIS.begin(), VORBIS.end(), packet.begin() + 1)) {
        error = "its first packet is not a Vorbis identification header";
        return std::nullopt;
    }
    WavFormat format;
    format.Channels = packet[11];
    format.SampleRate = static_cast<int>(std::min<uint64_t>(Little(packet, 12, 4), 1'000'000));
    format.BitsPerSample = 16;
    if (format.Channels == 0 || format.SampleRate == 0) {
        error = "its identification header names no channels or no rate";
        return std::nullopt;
    }
    // The last page: the one whose body ends where the file ends.
    for (size_t at = tail.size() >= PAGE_HEADER ? tail.size() - PAGE_HEADER + 1 : 0; at-- > 0;) {
        if (!IsPageAt(tail, at)) continue;
        if (PageEnd(tail, at) != tail.size()) continue;
        uint64_t granule = Little(tail, at + GRANULE_AT, 8);
        if (granule == NO_GRANULE) break;
        format.Frames = granule;
        return format;
    }
    error = "it has no page that tells its length";
    return std::nullopt;
}

}  // namespace Engine
