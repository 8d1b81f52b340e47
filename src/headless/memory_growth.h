#pragma once
// The rule by which the soak tells memory that keeps growing from a working set that settles.
//
// The resident size is sampled at a fixed interval. The baseline is the first sample after the
// first minute of the run (by then every kind of scene has been built once and the caches of
// pictures, sounds and rendered texts are warm). The samples after the baseline are split into
// three thirds in time order. The memory keeps growing when
//   - the minimum of the last third exceeds the baseline by more than the allowed growth, and
//   - the minima of the three thirds rise from each third to the next.
// Minima, because the size peaks while a level is built and falls back after it: a leak raises
// the floor. Rising minima, because a cache that fills once lifts the first third and then holds.
// With fewer than MEMORY_SAMPLES_NEEDED samples the rule cannot tell and says no.
#include <algorithm>
#include <cstddef>
#include <span>

namespace Skipmoor::Headless {

// The baseline and one sample a third.
constexpr size_t MEMORY_SAMPLES_NEEDED = 4;

// `afterFirstMinute`: the samples from the baseline on, in kB; `allowedKb`: the allowed growth.
inline bool MemoryKeepsGrowing(std::span<const long long> afterFirstMinute, long long allowedKb) {
    if (afterFirstMinute.size() < MEMORY_SAMPLES_NEEDED) return false;
    const long long baseline = afterFirstMinute.front();
    const std::span<const long long> rest = afterFirstMinute.subspan(1);
    long long minima[3];
    for (size_t third = 0; third < 3; ++third) {
        const size_t from = rest.size() * third / 3;
        const size_t to = rest.size() * (third + 1) / 3;
        minima[third] = *std::min_element(rest.begin() + static_cast<std::ptrdiff_t>(from),
                                          rest.begin() + static_cast<std::ptrdiff_t>(to));
    }
    return minima[2] - baseline > allowedKb && minima[0] < minima[1] && minima[1] < minima[2];
}

}  // namespace Skipmoor::Headless
