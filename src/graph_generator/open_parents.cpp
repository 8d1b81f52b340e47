#include "graph_generator/open_parents.h"

#include <algorithm>

namespace Graph {

size_t OpenParents::PlaceOf(int id) const {
    return static_cast<size_t>(std::lower_bound(_ids.begin(), _ids.end(), id) - _ids.begin());
}

void OpenParents::Reweigh(int id, int64_t start, int oldWeight, int newWeight, bool enclosed) {
    const size_t place = PlaceOf(id);
    const bool listed = place < _ids.size() && _ids[place] == id;
    const int64_t shift = newWeight - oldWeight;
    if (shift != 0) {
        for (size_t k = listed ? place + 1 : place; k < _ids.size(); ++k) {
            _starts[k] += shift;
            _ends[k] += shift;
        }
    }
    const bool keep = newWeight > 0 && !enclosed;
    if (listed) {
        _starts[place] = start;
        _ends[place] = start + newWeight;
        if (!keep) {
            Mark(place);
        } else if (_kept[place] == 0) {
            _kept[place] = 1;
            --_dropped;
        }
    } else if (keep) {
        const auto at = static_cast<std::ptrdiff_t>(place);
        _ids.insert(_ids.begin() + at, id);
        _starts.insert(_starts.begin() + at, start);
        _ends.insert(_ends.begin() + at, start + newWeight);
        _kept.insert(_kept.begin() + at, 1);
    }
    // The spans before id end at start or before and keep their places, unless a compaction
    // moves them all.
    if (!Compact()) IndexFrom(start);
}

void OpenParents::Drop(int id) {
    const size_t place = PlaceOf(id);
    if (place < _ids.size() && _ids[place] == id) Mark(place);
    Compact();
}

void OpenParents::IndexFrom(int64_t from) {
    if (_ids.empty()) {
        _firstEndingIn.clear();
        return;
    }
    size_t bucket = static_cast<size_t>(std::max<int64_t>(from, 0) / BUCKET_WEIGHT);
    _firstEndingIn.resize(static_cast<size_t>(_ends.back() / BUCKET_WEIGHT) + 1);
    auto k = static_cast<size_t>(
        std::lower_bound(_ends.begin(), _ends.end(), static_cast<int64_t>(bucket) * BUCKET_WEIGHT) -
        _ends.begin());
    for (; bucket < _firstEndingIn.size(); ++bucket) {
        const int64_t weight = static_cast<int64_t>(bucket) * BUCKET_WEIGHT;
        while (_ends[k] < weight) ++k;
        _firstEndingIn[bucket] = static_cast<uint32_t>(k);
    }
}

void OpenParents::Mark(size_t place) {
    if (_kept[place] == 0) return;
    _kept[place] = 0;
    ++_dropped;
}

bool OpenParents::Compact() {
    if (_dropped < 64 || 4 * _dropped <= Kept()) return false;
    size_t to = 0;
    for (size_t k = 0; k < _ids.size(); ++k) {
        if (_kept[k] == 0) continue;
        _ids[to] = _ids[k];
        _starts[to] = _starts[k];
        _ends[to] = _ends[k];
        _kept[to] = 1;
        ++to;
    }
    _ids.resize(to);
    _starts.resize(to);
    _ends.resize(to);
    _kept.resize(to);
    _dropped = 0;
    IndexFrom(0);
    return true;
}

}  // namespace Graph
