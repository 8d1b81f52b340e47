/*
 * Converts float samples to 16-bit integers and wraps such integers in a WAV header. The helpers
 * only append, so the order of calls in EncodeWav is the byte layout.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace AssetGen {

namespace {

// Writes the low byte first whatever the host's byte order: 44100 in four bytes becomes 44 AC 00
// 00 in hexadecimal.
void Put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void Tag(std::vector<unsigned char>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::vector<unsigned char> EncodeWav(const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    Tag(out, "RIFF");
    // Counts everything after this field: the 44 header bytes less the first 8, plus the data.
    Put(out, 36 + dataBytes, 4);
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    Put(out, 16, 4);           // format chunk size
    Put(out, 1, 2);            // PCM
    Put(out, 1, 2);            // mono
    Put(out, SAMPLE_RATE, 4);  // frames per second
    Put(out, SAMPLE_RATE * 2, 4);
    Put(out, 2, 2);   // bytes per frame
    Put(out, 16, 2);  // bits per sample
    Tag(out, "data");
    Put(out, dataBytes, 4);
    for (std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples) {
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](float s) {
        // Clamping first keeps the cast in range. Full scale is symmetric, so -1.0 gives -32767,
        // and 0.8 gives 26214.
        return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

}  // namespace AssetGen
