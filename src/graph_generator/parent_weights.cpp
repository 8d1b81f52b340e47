#include "graph_generator/parent_weights.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/util/std_compat.h"
#include "graph_generator/graph_errors.h"

namespace Graph {

namespace {
constexpr int FAST_WALK_MIN_COUNT = 2048;
// Narrowing stops once the walk's roundings can move it by less than this much whole weight.
constexpr double NARROW_WHOLE_WEIGHTS = 2.0;
}  // namespace

ParentWeights::Counts& ParentWeights::Counts::operator+=(const Counts& other) {
    for (size_t k = 0; k < ByWeight.size(); ++k) ByWeight[k] += other.ByWeight[k];
    return *this;
}

ParentWeights::Counts& ParentWeights::Counts::operator-=(const Counts& other) {
    for (size_t k = 0; k < ByWeight.size(); ++k) ByWeight[k] -= other.ByWeight[k];
    return *this;
}

ParentWeights::Counts ParentWeights::CountsOf(uint8_t weight) {
    Counts counts;
    if (weight > 0) counts.ByWeight[weight - 1u] = 1;
    return counts;
}

void ParentWeights::Add(float weight) {
    auto code = static_cast<uint8_t>(weight);
    if (_weights.size() % BLOCK == 0) {
        _blockPrefix.push_back(_total);
        _blockSum.push_back(_sum);
        IndexBlocksFrom(_blockSum.size() - 1);
    }
    _weights.push_back(code);
    _weighted.Resize(Count());
    _weighted.Assign(Count() - 1, code > 0);
    _sum += code;
    _total += CountsOf(code);
    Normalise();
}

void ParentWeights::Set(int id, float weight) {
    auto code = static_cast<uint8_t>(weight);
    uint8_t& slot = _weights.at(static_cast<size_t>(id));
    // A parent keeps its weight for its first children: nothing to bring up to date.
    if (code == slot) return;
    Counts change = CountsOf(code);
    change -= CountsOf(slot);
    const int difference = code - slot;
    _sum += difference;
    _total += change;
    slot = code;
    _weighted.Assign(id, code > 0);
    Normalise();
    const size_t changed = static_cast<size_t>(id) / BLOCK + 1;
    for (size_t block = changed; block < _blockPrefix.size(); ++block) {
        _blockPrefix[block] += change;
        _blockSum[block] += difference;
    }
    if (difference != 0 && changed < _blockSum.size()) IndexBlocksFrom(changed);
}

// Only the buckets from the one that holds the sum before the first changed block can change.
void ParentWeights::IndexBlocksFrom(size_t changed) {
    const int64_t unchanged = changed > 0 ? _blockSum[changed - 1] : 0;
    size_t bucket = static_cast<size_t>(unchanged / BUCKET_WEIGHT);
    _blockAtBucket.resize(static_cast<size_t>(_blockSum.back() / BUCKET_WEIGHT) + 1);
    const int64_t first = static_cast<int64_t>(bucket) * BUCKET_WEIGHT;
    size_t block = static_cast<size_t>(std::upper_bound(_blockSum.begin(), _blockSum.end(), first) -
                                       _blockSum.begin() - 1);
    for (; bucket < _blockAtBucket.size(); ++bucket) {
        const int64_t start = static_cast<int64_t>(bucket) * BUCKET_WEIGHT;
        while (block + 1 < _blockSum.size() && _blockSum[block + 1] <= start) ++block;
        _blockAtBucket[bucket] = static_cast<int32_t>(block);
    }
}

int ParentWeights::Choose(float p) const {
    const std::array<float, 4>& normalised = Normalised();
    std::optional<int> index = Walk(p);
    if (!index) {
        index = Segments::LastSegmentWithinRounding(
            Count(), p, [&](int i) { return normalised[_weights[static_cast<size_t>(i)]]; });
    }
    if (!index) {
        throw InvalidOperationError("no parent could be chosen: the parent weights sum to " +
                                    std::to_string(_sum));
    }
    return *index;
}

namespace {

// The normalised weights have 24 significant bits and lie above 2^-24, and a sum of them stays
// below 2, so these sums are exact in double precision.
template <class Counts>
double SumOf(const std::array<float, 4>& normalised, const Counts& counts) {
    double sum = 0.0;
    for (size_t k = 0; k < 3; ++k)
        sum += static_cast<double>(normalised[k + 1]) * counts.ByWeight[k];
    return sum;
}

}  // namespace

// The whole weights differ from the normalised ones times the sum by their rounding only, so
// they point to the right block or one next to it; the exact test settles it. The guess starts
// at the last block that begins at or below the guess's bucket.
template <class Below>
size_t ParentWeights::LastBlockWhere(size_t from, double wholeGuess, Below below) const {
    const size_t blocks = _blockSum.size();
    const double bucket = std::clamp(std::floor(wholeGuess / BUCKET_WEIGHT), 0.0,
                                     static_cast<double>(_blockAtBucket.size() - 1));
    size_t block = std::max(from, static_cast<size_t>(_blockAtBucket[static_cast<size_t>(bucket)]));
    while (block > from && static_cast<double>(_blockSum[block]) > wholeGuess) --block;
    while (block + 1 < blocks && static_cast<double>(_blockSum[block + 1]) <= wholeGuess) ++block;
    while (block > from && !below(_blockPrefix[block])) --block;
    while (block + 1 < blocks && below(_blockPrefix[block + 1])) ++block;
    return block;
}

// Below every binade of _binades, p lies within reach of a weight: each step of the walk p -= w
// rounds its result r < p by at most 2^-24 p, and each step with a weight lowers p by at least
// the smallest weight w1 less that rounding, g = w1 - 2^-24 p; p / g + 1 such steps at most.
// Within a binade [L, 2L) above every weight, each step rounds by the same amount e_k for the
// same weight k (see Walk), and the steps that stay in the binade lower p by at most L (from p0
// in the first binade) in all, so they round by at most that times the largest e_k / step_k; the
// step that leaves the binade rounds by at most half its unit.
void ParentWeights::Normalise() {
    // A float sum of whole weights is exact below 2^24, so the kept sum equals the sum a fresh
    // list would give for any graph of fewer than five million points; the normalised list then
    // holds only these four values.
    float sum = static_cast<float>(_sum);
    _normalised = {0.0f / sum, 1.0f / sum, 2.0f / sum, 3.0f / sum};

    float largest = 0.0f;
    for (size_t k = 0; k < 3; ++k) {
        if (_total.ByWeight[k] > 0) largest = std::max(largest, _normalised[k + 1]);
    }
    _largest = 0.0f;
    _binades.clear();
    if (!(largest > 0.0f)) return;
    _largest = largest;
    for (double low = 1.0; low > static_cast<double>(largest); low /= 2.0) {
        const double unit = low * 0x1p-23;
        double ratio = 0.0;
        for (size_t k = 0; k < 3; ++k) {
            if (_total.ByWeight[k] == 0) continue;
            const double inUnits = static_cast<double>(_normalised[k + 1]) / unit;
            const double rounded = std::nearbyint(inUnits);
            ratio = std::max(ratio, std::fabs(inUnits - rounded) / std::max(rounded, 1.0));
        }
        // Only walks of long lists skip stretches with these units.
        _binades.push_back(
            {ratio, 0.0, Count() >= FAST_WALK_MIN_COUNT ? UnitsIn(low) : BinadeUnits{}});
    }
    if (_binades.empty()) return;
    // The walk leaves the last binade below 2 * its low: the steps near the end start there.
    const double w1 = _normalised[1];
    const double enter = std::ldexp(1.0, 1 - static_cast<int>(_binades.size()));
    const double g = w1 - 0x1p-24 * enter;
    double below = g > 0.0 ? (enter / g + 1.0) * 0x1p-24 * enter : INFINITY;
    for (size_t j = _binades.size(); j-- > 0;) {
        _binades[j].Below = below;
        const double low = std::ldexp(1.0, -static_cast<int>(j));
        below += low * _binades[j].Ratio + low * 0x1p-24;
    }
}

ParentWeights::BinadeUnits ParentWeights::UnitsIn(double low) const {
    const double unit = low * 0x1p-23;
    BinadeUnits units;
    for (size_t k = 0; k < 3; ++k) {
        const double inUnits = static_cast<double>(_normalised[k + 1]) / unit;
        if (_total.ByWeight[k] > 0 && inUnits - std::floor(inUnits) == 0.5) units.HalfWay = true;
        units.PerWeight[k + 1] = static_cast<int64_t>(std::floor(inUnits + 0.5));
    }
    return units;
}

namespace {

// 2^-j for a binade number j of a draw in (0, 2).
double BinadeLow(size_t j) {
    return Engine::compat::BitCast<double>(static_cast<uint64_t>(1023 - j) << 52);
}

}  // namespace

double ParentWeights::RoundingBound(double p) const {
    // frexp's exponent, read from the bits of a normal p: p = m 2^exponent with m in [1/2, 1).
    const auto bits = Engine::compat::BitCast<uint64_t>(p);
    int exponent = static_cast<int>((bits >> 52) & 0x7FFu) - 1022;
    if (((bits >> 52) & 0x7FFu) == 0 || ((bits >> 52) & 0x7FFu) == 0x7FFu) std::frexp(p, &exponent);
    const auto j = static_cast<size_t>(std::max(1 - exponent, 0));
    double bound = 0.0;
    if (j < _binades.size()) {
        const double low = BinadeLow(j);
        bound = (p - low) * _binades[j].Ratio + low * 0x1p-24 + _binades[j].Below;
    } else {
        const double g = static_cast<double>(_normalised[1]) - 0x1p-24 * p;
        if (!(g > 0.0)) return 0.0;
        bound = (p / g + 1.0) * 0x1p-24 * p;
    }
    // Room for the roundings of this double precision sum.
    return bound * (1.0 + 0x1p-20);
}

int64_t ParentWeights::WholeBefore(int id) const {
    if (id < 0 || id > Count()) {
        throw std::out_of_range("parent weight " + std::to_string(id) + " does not exist (" +
                                std::to_string(Count()) + " entries)");
    }
    if (id == Count()) return _sum;
    const size_t block = static_cast<size_t>(id) / BLOCK;
    int64_t sum = _blockSum[block];
    for (size_t k = block * BLOCK; k < static_cast<size_t>(id); ++k) sum += _weights[k];
    return sum;
}

// The exact sums of the normalised weights times the sum differ from the whole sums by less than
// one while the sum stays below 2^24 (each normalised weight is within 2^-24 of its share), so
// the entries of a candidate range have spans that meet the range's bounds times the sum, give
// or take one; two leaves room for the roundings of these products.
bool ParentWeights::WholeWindow(float p, double& low, double& high) const {
    if (!(p > 0.0f) || _sum <= 0 || _sum >= (int64_t{1} << 24)) return false;
    const double bound = RoundingBound(p);
    if (!(bound > 0.0) || !std::isfinite(bound)) return false;
    const auto sum = static_cast<double>(_sum);
    low = (static_cast<double>(p) - bound) * sum - 2.0;
    high = (static_cast<double>(p) + bound) * sum + 2.0;
    // Past the end less one the walk may run out of entries.
    return high < sum - 1.0;
}

// Within the bound of the exact sums, the walk continues at every entry that leaves the exact
// remainder above the bound and stops at the first that takes it below minus the bound.
bool ParentWeights::Candidates(float p, int& first, int& last) const {
    if (!(p > 0.0f) || _sum <= 0) return false;
    return RangeFrom(WalkState{0, Counts{}, p}, first, last);
}

bool ParentWeights::NarrowCandidates(float p, int& first, int& last) const {
    if (!(p > 0.0f) || _sum <= 0) return false;
    // Short lists have narrow ranges already.
    if (Count() < FAST_WALK_MIN_COUNT) return Candidates(p, first, last);
    WalkState state{0, Counts{}, p};
    const double narrow = NARROW_WHOLE_WEIGHTS / static_cast<double>(_sum);
    while (RoundingBound(state.P) > narrow) {
        int chosen = 0;
        const Stretch stretch = SkipStretch(state, chosen);
        if (stretch == Stretch::Chosen) {
            first = chosen;
            last = chosen;
            return true;
        }
        if (stretch == Stretch::Ended) return false;
        if (stretch == Stretch::EntryByEntry) break;
    }
    return RangeFrom(state, first, last);
}

// The rest of the walk from a state is a walk of the entries from Pos with draw P, so the same
// bound holds for it, measured from the exact sum of the entries before Pos.
bool ParentWeights::RangeFrom(const WalkState& state, int& first, int& last) const {
    const int count = Count();
    const std::array<float, 4>& normalised = Normalised();
    const double p = state.P;
    const double bound = RoundingBound(p);
    if (!(bound > 0.0) || !std::isfinite(bound)) return false;
    double low = p - bound;
    double high = p + bound;
    if (state.Pos > 0) {
        // Room for the roundings of adding the sum before Pos, below 2.
        const double before = SumOf(normalised, state.Before);
        low = before + low - 0x1p-50;
        high = before + high + 0x1p-50;
    }

    // The last block that starts below low, then entry by entry: first is the entry that takes
    // the sum to low or more, last the one that takes it to high or more.
    const size_t block =
        LastBlockWhere(static_cast<size_t>(state.Pos) / BLOCK, low * static_cast<double>(_sum),
                       [&](const Counts& before) { return SumOf(normalised, before) < low; });
    double sum = SumOf(normalised, _blockPrefix[block]);
    int i = static_cast<int>(block) * BLOCK;
    for (; i < count; ++i) {
        double next = sum + static_cast<double>(normalised[_weights[static_cast<size_t>(i)]]);
        if (next >= low) break;
        sum = next;
    }
    // The walk cannot go back before Pos.
    first = std::max(i, state.Pos);
    // Wide ranges span blocks: skip every whole block that ends below high.
    size_t next = static_cast<size_t>(i) / BLOCK + 1;
    if (next < _blockPrefix.size() && SumOf(normalised, _blockPrefix[next]) < high) {
        while (next + 1 < _blockPrefix.size() && SumOf(normalised, _blockPrefix[next + 1]) < high)
            ++next;
        i = static_cast<int>(next) * BLOCK;
        sum = SumOf(normalised, _blockPrefix[next]);
    }
    for (; i < count; ++i) {
        sum += static_cast<double>(normalised[_weights[static_cast<size_t>(i)]]);
        if (sum >= high) {
            last = i;
            return true;
        }
    }
    return false;
}

// While the running draw p stays within one binade [low, 2 low) and above every weight, each
// subtraction rounds to a whole number of the binade's units (its ulp), the same number for
// every entry of the same weight, and no entry can be chosen. So the walk skips, block by block
// and then entry by entry, every entry that keeps p at least one unit above low, then takes the
// entry that crosses low as a plain float step. Near the end (p within reach of a weight) and in
// the rare binade where a weight falls exactly half-way between two units, it walks entry by
// entry.
std::optional<int> ParentWeights::Walk(float& p) const {
    const int count = Count();
    const std::array<float, 4>& normalised = Normalised();
    auto weightAt = [&](int i) { return normalised[_weights[static_cast<size_t>(i)]]; };
    // Skipping per binade costs more than walking a short list outright.
    if (count < FAST_WALK_MIN_COUNT || !(p > 0.0f))
        return Segments::WalkFrom(0, count, p, weightAt);
    WalkState state{0, Counts{}, p};
    for (;;) {
        int chosen = 0;
        const Stretch stretch = SkipStretch(state, chosen);
        if (stretch == Stretch::Skipped) continue;
        p = state.P;
        if (stretch == Stretch::Chosen) return chosen;
        if (stretch == Stretch::Ended) return std::nullopt;
        return Segments::WalkFrom(state.Pos, count, p, weightAt);
    }
}

ParentWeights::Stretch ParentWeights::SkipStretch(WalkState& state, int& chosen) const {
    const int count = Count();
    if (state.Pos >= count) return Stretch::Ended;
    const std::array<float, 4>& normalised = Normalised();
    float& p = state.P;
    // p is a normal float here (above every weight); its binade starts at low.
    const int exponent =
        static_cast<int>((Engine::compat::BitCast<uint32_t>(p) >> 23) & 0xFFu) - 126;
    const float low = Engine::compat::BitCast<float>(static_cast<uint32_t>(exponent + 126) << 23);
    if (low <= _largest) return Stretch::EntryByEntry;
    const double unit = static_cast<double>(low) / 8388608.0;
    const int binade = 1 - exponent;
    const BinadeUnits binadeUnits = binade >= 0 && binade < static_cast<int>(_binades.size())
                                        ? _binades[static_cast<size_t>(binade)].Units
                                        : UnitsIn(low);
    if (binadeUnits.HalfWay) return Stretch::EntryByEntry;
    const std::array<int64_t, 4>& units = binadeUnits.PerWeight;
    auto cost = [&units](const Counts& counts) {
        int64_t total = 0;
        for (size_t k = 0; k < 3; ++k) total += units[k + 1] * counts.ByWeight[k];
        return total;
    };
    const auto mantissa = static_cast<int64_t>(static_cast<double>(p) / unit);
    const int64_t budget = std::max<int64_t>(mantissa - (int64_t{1} << 23) - 1, 0);

    // The longest stretch from Pos whose cost stays within the budget: whole blocks first.
    const int64_t limit = cost(state.Before) + budget;
    const size_t from = static_cast<size_t>(state.Pos) / BLOCK;
    const double wholeGuess = static_cast<double>(limit) * unit * static_cast<double>(_sum);
    const size_t block = LastBlockWhere(
        from, wholeGuess, [&](const Counts& counts) { return cost(counts) <= limit; });
    int end = state.Pos;
    Counts reached = state.Before;
    if (block > from) {
        end = static_cast<int>(block) * BLOCK;
        reached = _blockPrefix[block];
    }
    int64_t spent = cost(reached);
    for (; end < count; ++end) {
        const uint8_t weight = _weights[static_cast<size_t>(end)];
        if (spent + units[weight] > limit) break;
        spent += units[weight];
        reached += CountsOf(weight);
    }
    p = static_cast<float>(static_cast<double>(mantissa - (spent - cost(state.Before))) * unit);
    state.Pos = end;
    state.Before = reached;
    if (end == count) return Stretch::Ended;
    const float weight = normalised[_weights[static_cast<size_t>(end)]];
    if (p <= weight) {
        chosen = end;
        return Stretch::Chosen;
    }
    p -= weight;
    state.Before += CountsOf(_weights[static_cast<size_t>(end)]);
    ++state.Pos;
    return Stretch::Skipped;
}

}  // namespace Graph
