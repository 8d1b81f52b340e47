#pragma once
// Conversion of sizes in blocks, formed in single precision, to whole block counts.
#include <cstdint>

namespace LevelGeneration {

// Largest block count a layout accepts: beyond 2^24 blocks, float positions lose whole blocks.
inline constexpr int32_t MAX_BLOCK_COUNT = 16777216;

// A whole block count taken as it stands when it lies within MAX_BLOCK_COUNT either way; beyond,
// or for no number at all, raises std::out_of_range naming what.
int32_t CheckBlockCount(double blocks, const char* what);
// Rounds to the nearest whole number, halves away from zero (2.5 gives 3). A result beyond
// MAX_BLOCK_COUNT either way raises std::out_of_range as CheckBlockCount does.
int32_t RoundBlocks(float blocks, const char* what);
// The same, truncating toward zero.
int32_t TruncateBlocks(float blocks, const char* what);

}  // namespace LevelGeneration
