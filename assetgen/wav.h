#pragma once

#include <cstdint>
#include <vector>

namespace AssetGen {

inline constexpr int SAMPLE_RATE = 44100;

// A complete RIFF/WAVE file: PCM, 16-bit, mono, SAMPLE_RATE.
std::vector<unsigned char> EncodeWav(const std::vector<std::int16_t>& samples);

// Floating samples in -1..1 to 16-bit, clamping anything outside.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

}  // namespace AssetGen
