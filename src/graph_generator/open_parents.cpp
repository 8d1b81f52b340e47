/*
 * Keeps a list of weight spans sorted by id, and with it by position, so that both an id and a
 * weight can be found by binary search. Weight changes shift the later spans, while dropped
 * entries are only marked and removed in bulk. Each change of positions or places must end in a
 * refresh of the bucket index, which AnyMeeting reads to find where its search starts.
 */
#include "graph_generator/open_parents.h"

#include <algorithm>

namespace Graph {

size_t OpenParents::PlaceOf(int id) const {
    return static_cast<size_t>(
        std::lower_bound(_spans.begin(), _spans.end(), id,
                         [](const Span& span, int value) { return span.Id < value; }) -
        _spans.begin());
}

void OpenParents::Reweigh(int id, int64_t start, int oldWeight, int newWeight, bool enclosed) {
    const size_t place = PlaceOf(id);
    const bool listed = place < _spans.size() && _spans[place].Id == id;
    const auto shift = static_cast<double>(newWeight - oldWeight);
    if (shift != 0.0) {
        // Marked entries move too, which keeps the ends in order for the searches: a weight going
        // from 3 to 1 turns a later span [10, 12] into [8, 10].
        for (size_t k = listed ? place + 1 : place; k < _spans.size(); ++k) {
            _spans[k].Start += shift;
            _spans[k].End += shift;
        }
    }
    const bool keep = newWeight > 0 && !enclosed;
    const auto from = static_cast<double>(start);
    if (listed) {
        Span& span = _spans[place];
        span.Start = from;
        span.End = from + newWeight;
        if (!keep) {
            Mark(place);
        } else if (!span.Kept) {
            span.Kept = true;
            --_dropped;
        }
    } else if (keep) {
        _spans.insert(_spans.begin() + static_cast<std::ptrdiff_t>(place),
                      Span{from, from + newWeight, id, true});
    }
    // The spans before id end at start or before and keep their places, unless a compaction
    // moves them all.
    if (!Compact()) IndexFrom(start);
}

void OpenParents::Drop(int id) {
    const size_t place = PlaceOf(id);
    // The weight of a dropped entry still counts in the whole sum, so the spans after it stay
    // where they are.
    if (place < _spans.size() && _spans[place].Id == id) Mark(place);
    Compact();
}

void OpenParents::IndexFrom(int64_t from) {
    if (_spans.empty()) {
        _firstEndingIn.clear();
        return;
    }
    size_t bucket = static_cast<size_t>(std::max<int64_t>(from, 0) / BUCKET_WEIGHT);
    // The last bucket begins at or below the last end, so the scan for k below stops inside the
    // list: a last end of 200 gives buckets 0 to 3, the last from 192.
    _firstEndingIn.resize(static_cast<size_t>(_spans.back().End) / BUCKET_WEIGHT + 1);
    auto k = static_cast<size_t>(
        std::lower_bound(_spans.begin(), _spans.end(),
                         static_cast<double>(static_cast<int64_t>(bucket) * BUCKET_WEIGHT),
                         [](const Span& span, double value) { return span.End < value; }) -
        _spans.begin());
    for (; bucket < _firstEndingIn.size(); ++bucket) {
        const auto weight = static_cast<double>(static_cast<int64_t>(bucket) * BUCKET_WEIGHT);
        while (_spans[k].End < weight) ++k;
        _firstEndingIn[bucket] = static_cast<uint32_t>(k);
    }
}

void OpenParents::Mark(size_t place) {
    // Marking twice would count the entry twice in _dropped.
    if (!_spans[place].Kept) return;
    _spans[place].Kept = false;
    ++_dropped;
}

bool OpenParents::Compact() {
    // With 64 dropped, a list of 300 is compacted (256 > 236), but one of 400 is not (256 <= 336).
    if (_dropped < 64 || 4 * _dropped <= Kept()) return false;
    std::erase_if(_spans, [](const Span& span) { return !span.Kept; });
    _dropped = 0;
    IndexFrom(0);
    return true;
}

}  // namespace Graph
