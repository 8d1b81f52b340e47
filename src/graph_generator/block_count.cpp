/*
 * Both conversions widen the float to double, make it whole, and pass it to one shared range check
 * that does the narrowing to int32_t.
 */
#include "graph_generator/block_count.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace LevelGeneration {

int32_t CheckBlockCount(double blocks, const char* what) {
    // Written as a negated comparison so that NaN fails it too, which keeps the cast below
    // defined.
    if (!(std::fabs(blocks) <= MAX_BLOCK_COUNT)) {
        throw std::out_of_range(std::string(what) + " of " + std::to_string(blocks) +
                                " blocks is beyond the supported " +
                                std::to_string(MAX_BLOCK_COUNT) + " blocks");
    }
    return static_cast<int32_t>(blocks);
}

int32_t RoundBlocks(float blocks, const char* what) {
    return CheckBlockCount(std::round(static_cast<double>(blocks)), what);
}

int32_t TruncateBlocks(float blocks, const char* what) {
    return CheckBlockCount(std::trunc(static_cast<double>(blocks)), what);
}

}  // namespace LevelGeneration
