#pragma once
// The entries of a growing graph that may still take a child: a weight above 0 and not enclosed,
// in id order with the span of whole weight they cover, [sum of the weights before, that plus
// their own]. A draw lands in the span of its parent within the rounding of the parent walk, so
// an attempt whose draw is far from every open span, or near only ones that refuse its angle, is
// refused with one search. Dropped entries stay in the lists, marked, until they are a fifth of
// them.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Graph {

class OpenParents {
public:
    // Entry id's weight went from oldWeight to newWeight (a new entry: from 0, above every id
    // so far), start being the whole weight before it: every entry after it moves by the
    // difference. The entry is kept when its new weight is above 0 and it is not enclosed.
    void Reweigh(int id, int64_t start, int oldWeight, int newWeight, bool enclosed);
    // Entry id is enclosed: it refuses every angle from now on.
    void Drop(int id);

    // Calls takes(id) for the kept entries whose span meets [low, high] in id order until one
    // returns true; whether one did.
    template <class Takes>
    bool AnyMeeting(double low, double high, Takes takes) const;

    int Kept() const { return static_cast<int>(_ids.size()) - _dropped; }

private:
    // The place of id in the lists, or of the first entry after it.
    size_t PlaceOf(int id) const;
    void Mark(size_t place);
    // Takes the dropped entries out once they are a fifth of the lists; whether it did.
    bool Compact();
    // Brings _firstEndingIn up to date from the bucket that holds whole weight from on.
    void IndexFrom(int64_t from);

    std::vector<int> _ids;
    std::vector<int64_t> _starts;
    // Never decreasing: each span starts where the one before ends or later.
    std::vector<int64_t> _ends;
    std::vector<uint8_t> _kept;
    int _dropped = 0;
    // For whole weights in steps of BUCKET_WEIGHT up to the last end, the first place whose span
    // ends at that weight or after: where the search for a window starts.
    static constexpr int64_t BUCKET_WEIGHT = 64;
    std::vector<uint32_t> _firstEndingIn;
};

template <class Takes>
bool OpenParents::AnyMeeting(double low, double high, Takes takes) const {
    if (_ids.empty() || !(low <= static_cast<double>(_ends.back()))) return false;
    // The first span that ends at low or after, from the first one that ends in low's bucket or
    // after.
    const double bucket = std::max(std::floor(low / BUCKET_WEIGHT), 0.0);
    size_t k = _firstEndingIn[static_cast<size_t>(bucket)];
    while (static_cast<double>(_ends[k]) < low) ++k;
    for (; k < _ids.size() && static_cast<double>(_starts[k]) <= high; ++k) {
        if (_kept[k] != 0 && takes(_ids[k])) return true;
    }
    return false;
}

}  // namespace Graph
