/*
 * Measures the process's memory and keeps the samples from which growth is judged. The build
 * decides the measure: the allocator's live bytes under AddressSanitizer, otherwise the resident
 * size from /proc. Sample must be called in time order, because the growth rule divides the
 * samples by position.
 */
#include "headless/memory_watch.h"

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>

#include "headless/memory_growth.h"

#if defined(__SANITIZE_ADDRESS__)
#define SKIPMOOR_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test has an #if of its own because a compiler without __has_feature could not parse
// the call.
#define SKIPMOOR_ASAN 1
#endif
#endif
#ifdef SKIPMOOR_ASAN
// The bytes that AddressSanitizer's allocator has handed out and that are not freed yet.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Skipmoor::Headless {

long long StatusKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon must follow directly, so "VmR" does not match "VmRSS:". From "VmRSS:   46080
        // kB" atoll skips the blanks, stops at the unit and gives 46080.
        if (line.compare(0, field.size(), field) == 0 && line.size() > field.size() &&
            line[field.size()] == ':')
            return std::atoll(line.c_str() + field.size() + 1);
    }
    return 0;
}

#ifdef SKIPMOOR_ASAN
const char* MemoryWatch::Watched() { return "live_heap"; }
long long MemoryWatch::WatchedKb() {
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes() / 1024);
}
#else
const char* MemoryWatch::Watched() { return "resident_size"; }
long long MemoryWatch::WatchedKb() { return StatusKb("VmRSS"); }
#endif

void MemoryWatch::Sample(double seconds) {
    const long long watched = WatchedKb();
    if (seconds >= 60.0) {
        _watchedAfterFirstMinute.push_back(watched);
        // Zero means not taken yet, so a failed read is tried again at the next sample.
        if (_rssAfterFirstMinuteKb == 0) _rssAfterFirstMinuteKb = StatusKb("VmRSS");
    }
    _watched.push_back(watched);
}

bool MemoryWatch::Checked() const {
    return _watchedAfterFirstMinute.size() >= MEMORY_SAMPLES_NEEDED;
}

// False also when there are too few samples; Checked tells the two cases apart.
bool MemoryWatch::Grows() const {
    return MemoryKeepsGrowing(_watchedAfterFirstMinute, ALLOWED_GROWTH_KB);
}

}  // namespace Skipmoor::Headless
