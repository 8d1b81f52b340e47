#pragma once
// The parent weights of a growing graph and the float walk that picks a parent from them: the
// index that normalising the weights by their sum and subtracting them one by one from a draw
// gives, float roundings included.
#include <array>
#include <cfloat>
#include <cstdint>
#include <optional>
#include <vector>

#include "graph_generator/id_bits.h"

namespace Graph {

namespace Segments {

// Walks from index from while the list lasts; when it ends first, p holds what is left.
template <class WeightAt>
std::optional<int> WalkFrom(int from, int count, float& p, WeightAt weightAt) {
    for (int i = from; i < count; ++i) {
        float weight = weightAt(i);
        if (p <= weight) return i;
        p -= weight;
    }
    return std::nullopt;
}

// After a walk that ran past the end with leftover left: normalised weights sum to 1 only
// within rounding, so a draw at or next to 1 can run past the end; it belongs to the last
// segment that has a width.
template <class WeightAt>
std::optional<int> LastSegmentWithinRounding(int count, float leftover, WeightAt weightAt) {
    if (leftover <= static_cast<float>(count + 1) * FLT_EPSILON) {
        for (int i = count - 1; i >= 0; --i) {
            if (weightAt(i) > 0.0f) return i;
        }
    }
    return std::nullopt;
}

}  // namespace Segments

// Whole parent weights 0 to 3, kept up to date across steps: only the parent and the new point
// change. Choose gives what a freshly built, normalised list would give without walking every
// entry; Candidates narrows the choice down to a few entries from exact sums. Both find their
// place through the sums before each block of entries.
class ParentWeights {
public:
    void Add(float weight);
    void Set(int id, float weight);
    int Count() const { return static_cast<int>(_weights.size()); }
    int WeightOf(int id) const { return _weights.at(static_cast<size_t>(id)); }
    // The entries with a weight above 0.
    const IdBits& Weighted() const { return _weighted; }
    int64_t WholeSum() const { return _sum; }
    // The sum of the whole weights of the entries before id (of all of them for Count()).
    int64_t WholeBefore(int id) const;
    // Whole weight sums [low, high] that the span of the entry Choose(p) gives meets; false when
    // no such window is known, or when the walk may run past the end: ask Candidates.
    bool WholeWindow(float p, double& low, double& high) const;

    // The index the float walk picks for draw p; raises InvalidOperationError when the walk runs
    // past the end by more than its rounding.
    int Choose(float p) const;
    // An index range [first, last] that holds the index Choose(p) gives, found from exact sums of
    // the normalised weights and a bound on what the walk's roundings can add up to. False when
    // no such range is found (a draw of 0, or one that may run past the end): ask Choose.
    bool Candidates(float p, int& first, int& last) const;
    // A range as Candidates gives, narrower on long lists: the walk is taken exactly through the
    // first binades, where most of its rounding lies, and bounded from there. False: ask
    // Candidates.
    bool NarrowCandidates(float p, int& first, int& last) const;

private:
    // Number of entries of each whole weight 1 to 3 (index 0 to 2) in a range.
    struct Counts {
        std::array<int32_t, 3> ByWeight{};
        Counts& operator+=(const Counts& other);
        Counts& operator-=(const Counts& other);
    };

    static Counts CountsOf(uint8_t weight);
    // The normalised weights change with the sum only, so once per step, not per attempt.
    void Normalise();
    const std::array<float, 4>& Normalised() const { return _normalised; }
    // The last block from block from whose entries before it are below(counts), below holding
    // for a leading run of blocks; wholeGuess is about the whole weights before that block.
    template <class Below>
    size_t LastBlockWhere(size_t from, double wholeGuess, Below below) const;
    // Where the float walk stands: before entry Pos, whose predecessors are counted in Before,
    // with P left of the draw.
    struct WalkState {
        int Pos;
        Counts Before;
        float P;
    };
    enum class Stretch { Skipped, Chosen, EntryByEntry, Ended };
    // Takes the walk through the entries that keep P in its binade and the entry that leaves
    // it: Chosen (with the entry) when that entry stops it, Ended when the list ended first,
    // EntryByEntry, unchanged, where no stretch can be skipped.
    Stretch SkipStretch(WalkState& state, int& chosen) const;
    // The leftover of the draw stays in p when the walk runs past the end.
    std::optional<int> Walk(float& p) const;
    bool RangeFrom(const WalkState& state, int& first, int& last) const;

    // The parent table holds whole weights of at most 3.
    std::vector<uint8_t> _weights;
    IdBits _weighted;
    // Entry b counts the entries before index b * BLOCK: a short array that one binary search
    // narrows down to a block, kept up to date in one pass per change.
    static constexpr int BLOCK = 16;
    std::vector<Counts> _blockPrefix;
    // The whole weights before each block: a close guess of the exact sums, cheap to search.
    std::vector<int64_t> _blockSum;
    // For whole weight sums in steps of BUCKET_WEIGHT, the last block whose _blockSum is at most
    // that sum: where a search of _blockSum starts. Old entries weigh less than new ones, so
    // the blocks are not spread evenly over the sums.
    static constexpr int64_t BUCKET_WEIGHT = 16;
    std::vector<int32_t> _blockAtBucket;
    void IndexBlocksFrom(size_t changed);
    Counts _total;
    int64_t _sum = 0;
    std::array<float, 4> _normalised{};

    // How far the roundings of the walk can take it from the exact sums, for a draw p; zero or
    // less when no bound is known.
    double RoundingBound(double p) const;
    // How many units of a binade each whole weight's step subtracts while p stays in it, and
    // whether some weight lies half-way between two units, where the rounding depends on p.
    struct BinadeUnits {
        std::array<int64_t, 4> PerWeight{};
        bool HalfWay = false;
    };
    BinadeUnits UnitsIn(double low) const;
    // Per binade [2^-j, 2^-j+1) that the walk passes while above every weight (j from 0): the
    // largest share of a step that its rounding can be, what the roundings of every binade
    // below it can add up to, and its units (kept for long lists only).
    struct BinadeBound {
        double Ratio;
        double Below;
        BinadeUnits Units;
    };
    // The largest normalised weight of an entry.
    float _largest = 0.0f;
    std::vector<BinadeBound> _binades;
};

}  // namespace Graph
