#pragma once
// The memory over a soak run, sampled at a fixed interval, and the part that MemoryKeepsGrowing
// watches: the resident size, or under AddressSanitizer the live heap. The sanitizer's resident
// size is mostly its quarantine of freed blocks (256 MB) and shadow memory, which fill over the
// first minute or longer at the sanitized game's speed and would pass for a leak; the live heap
// leaves them out.
#include <string_view>
#include <vector>

namespace Skipmoor::Headless {

// A value of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
long long StatusKb(std::string_view field);

class MemoryWatch {
public:
    // The growth allowed after the first minute, 16 MB. Over half an hour (10,000 attempts) of a
    // release build the floor of the resident size moves from 45 to 47 MB, and the live heap
    // (16 MB) by less than 1 MB over a thousand attempts. The sanitized build plays some twenty
    // attempts in two minutes and is still meeting levels and styles for the first time in the
    // second: its live heap grows by about 5 MB there.
    static constexpr long long ALLOWED_GROWTH_KB = 16 * 1024;

    // What is watched: "live_heap" or "resident_size".
    static const char* Watched();
    static long long WatchedKb();

    // A sample `seconds` of wall time into the run.
    void Sample(double seconds);
    // Whether there were samples enough after the first minute for the rule to tell.
    bool Checked() const;
    bool Grows() const;
    // Every sample of the watched size, in kB.
    const std::vector<long long>& Samples() const { return _watched; }
    long long RssAfterFirstMinuteKb() const { return _rssAfterFirstMinuteKb; }

private:
    std::vector<long long> _watched;
    std::vector<long long> _watchedAfterFirstMinute;
    long long _rssAfterFirstMinuteKb = 0;
};

}  // namespace Skipmoor::Headless
