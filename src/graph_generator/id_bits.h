#pragma once
// A set of point ids as one bit per id, with the range queries the growth asks on every attempt:
// how many ids of a short range are in the set, and which.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Graph {

class IdBits {
public:
    // Makes room for ids below count; ids added this way are out of the set.
    void Resize(int count) { _words.resize((static_cast<size_t>(count) + 63) / 64, 0); }
    void Assign(int id, bool inSet) {
        uint64_t& word = _words[static_cast<size_t>(id) / 64];
        const uint64_t bit = uint64_t{1} << (static_cast<unsigned>(id) % 64);
        word = inSet ? (word | bit) : (word & ~bit);
    }
    bool Contains(int id) const {
        return ((_words.at(static_cast<size_t>(id) / 64) >> (static_cast<unsigned>(id) % 64)) &
                1u) != 0;
    }

    // The bits of ids first to last (inclusive, within the resized range) of word w, which must
    // hold some of them.
    static uint64_t RangeMask(int word, int first, int last) {
        const int low = word * 64;
        uint64_t mask = ~uint64_t{0};
        if (first > low) mask &= ~uint64_t{0} << (first - low);
        if (last < low + 63) mask &= ~uint64_t{0} >> (low + 63 - last);
        return mask;
    }
    uint64_t Word(int word) const { return _words.at(static_cast<size_t>(word)); }

    int CountIn(int first, int last) const {
        int count = 0;
        for (int w = first / 64; w <= last / 64; ++w) {
            count += std::popcount(Word(w) & RangeMask(w, first, last));
        }
        return count;
    }
    // The smallest id of first to last in the set, or -1.
    int FirstIn(int first, int last) const {
        for (int w = first / 64; w <= last / 64; ++w) {
            const uint64_t bits = Word(w) & RangeMask(w, first, last);
            if (bits != 0) return w * 64 + std::countr_zero(bits);
        }
        return -1;
    }

private:
    std::vector<uint64_t> _words;
};

}  // namespace Graph
