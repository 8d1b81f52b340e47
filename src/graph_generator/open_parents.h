#pragma once
// The entries of a growing graph that may still take a child: a weight above 0 and not enclosed,
// in id order with the span of whole weight they cover, [sum of the weights before, that plus
// their own]. A draw lands in the span of its parent within the rounding of the parent walk, so
// an attempt whose draw is far from every open span, or near only ones that refuse its angle, is
// refused with one search. Dropped entries stay in the lists, marked, until they are a fifth of
// them.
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

    int Kept() const { return static_cast<int>(_spans.size()) - _dropped; }

private:
    // Whole weights as doubles (exact far beyond any graph), to meet the windows' bounds as
    // they are.
    struct Span {
        double Start;
        // Never decreasing along the list: each span starts where the one before ends or later.
        double End;
        int Id;
        bool Kept;
    };

    // The place of id in the list, or of the first entry after it.
    size_t PlaceOf(int id) const;
    void Mark(size_t place);
    // Takes the dropped entries out once they are a fifth of the list; whether it did.
    bool Compact();
    // Brings _firstEndingIn up to date from the bucket that holds whole weight from on.
    void IndexFrom(int64_t from);

    std::vector<Span> _spans;
    int _dropped = 0;
    // For whole weights in steps of BUCKET_WEIGHT up to the last end, the first place whose span
    // ends at that weight or after: where the search for a window starts.
    static constexpr int64_t BUCKET_WEIGHT = 64;
    std::vector<uint32_t> _firstEndingIn;
};

template <class Takes>
bool OpenParents::AnyMeeting(double low, double high, Takes takes) const {
    if (_spans.empty() || !(low <= _spans.back().End)) return false;
    // The first span that ends at low or after, from the first one that ends in low's bucket or
    // after.
    size_t k = low > 0.0 ? _firstEndingIn[static_cast<size_t>(low / BUCKET_WEIGHT)] : 0;
    while (_spans[k].End < low) ++k;
    for (; k < _spans.size() && _spans[k].Start <= high; ++k) {
        if (_spans[k].Kept && takes(_spans[k].Id)) return true;
    }
    return false;
}

}  // namespace Graph
