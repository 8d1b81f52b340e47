// The open parents' spans against a plain list of weights and enclosures: the same entries meet
// every window, through weight changes, drops, revivals and compactions.
#include "graph_generator/open_parents.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/util/random.h"

namespace {

using Engine::Random;

struct PlainEntry {
    int Weight = 0;
    bool Enclosed = false;
};

// The ids whose span [start, start + weight] meets [low, high], with a weight and not enclosed.
std::vector<int> PlainMeeting(const std::vector<PlainEntry>& entries, double low, double high) {
    std::vector<int> ids;
    int64_t start = 0;
    for (size_t id = 0; id < entries.size(); ++id) {
        const int64_t end = start + entries[id].Weight;
        if (entries[id].Weight > 0 && !entries[id].Enclosed && static_cast<double>(end) >= low &&
            static_cast<double>(start) <= high) {
            ids.push_back(static_cast<int>(id));
        }
        start = end;
    }
    return ids;
}

int64_t WholeBefore(const std::vector<PlainEntry>& entries, int id) {
    int64_t start = 0;
    for (int k = 0; k < id; ++k) start += entries[static_cast<size_t>(k)].Weight;
    return start;
}

TEST(OpenParentsTest, WindowsMeetTheSameEntriesAsAPlainList) {
    Random::InitState(8);
    Graph::OpenParents open;
    std::vector<PlainEntry> entries;
    for (int step = 0; step < 3000; ++step) {
        // A stretch of drops in the middle, so that the dropped entries get compacted away.
        const int action = step % 1000 > 600 ? 9 : Random::Range(0, 10);
        int changed = 0;
        if (action < 4 || entries.empty()) {
            const int id = static_cast<int>(entries.size());
            changed = id;
            entries.push_back({Random::Range(0, 4), Random::Range(0, 8) == 0});
            open.Reweigh(id, WholeBefore(entries, id), 0, entries.back().Weight,
                         entries.back().Enclosed);
        } else if (action < 8) {
            // Mostly lighter, as parents grow; now and then heavier again, as the start point.
            const int id = Random::Range(0, static_cast<int>(entries.size()));
            changed = id;
            PlainEntry& entry = entries[static_cast<size_t>(id)];
            const int old = entry.Weight;
            entry.Weight = action == 7 ? Random::Range(1, 4) : Random::Range(0, old + 1);
            open.Reweigh(id, WholeBefore(entries, id), old, entry.Weight, entry.Enclosed);
        } else {
            const int id = Random::Range(0, static_cast<int>(entries.size()));
            changed = id;
            entries[static_cast<size_t>(id)].Enclosed = true;
            open.Drop(id);
        }
        // Anywhere, and just around the entry that changed, where a stale index would show.
        const double total =
            static_cast<double>(WholeBefore(entries, static_cast<int>(entries.size())));
        const double near = static_cast<double>(WholeBefore(entries, changed));
        for (double low :
             {static_cast<double>(Random::Range(-5.0f, static_cast<float>(total) + 5.0f)),
              near + Random::Range(-140.0f, 140.0f)}) {
            const double high = low + Random::Range(0.0f, 40.0f);
            std::vector<int> met;
            open.AnyMeeting(low, high, [&](int id) {
                met.push_back(id);
                return false;
            });
            ASSERT_EQ(met, PlainMeeting(entries, low, high)) << "step " << step << ", " << low;
        }
    }
    // The search stops at the first entry that takes the draw.
    int asked = 0;
    EXPECT_TRUE(open.AnyMeeting(-1.0, 1e9, [&](int) { return ++asked == 2; }));
    EXPECT_EQ(asked, 2);
}

}  // namespace
