/*
 * Maps ids to object pointers through a vector of slots, reusing freed ones, while a per-slot
 * generation tells an old id from the slot's next owner. Separately, it collects the addresses of
 * references copied between BeginClone and EndClone, which hands them over for redirecting.
 */
#include "engine/handle.h"

#include <cassert>
#include <unordered_set>
#include <vector>

namespace Engine {
namespace {

struct Slot {
    void* Object = nullptr;
    uint32_t Generation = 1;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

size_t g_live = 0;

}  // namespace

HandleId HandleTable::Acquire(void* object) {
    auto& slots = Slots();
    uint32_t index;
    if (FreeSlots().empty()) {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    } else {
        // A slot freed at generation 1 comes back here at generation 2, so an old {3, 1} finds
        // nothing while {3, 2} finds the new object.
        index = FreeSlots().back();
        FreeSlots().pop_back();
    }
    slots[index].Object = object;
    ++g_live;
    return {index, slots[index].Generation};
}

void HandleTable::Release(HandleId id) {
    auto& slots = Slots();
    // A repeated release fails the generation test, so an index is not queued as free twice.
    if (id.Index >= slots.size() || slots[id.Index].Generation != id.Generation) return;
    Slot& slot = slots[id.Index];
    slot.Object = nullptr;
    // A generation that wraps round skips 0 so that a default id never matches.
    if (++slot.Generation == 0) slot.Generation = 1;
    FreeSlots().push_back(id.Index);
    --g_live;
}

void* HandleTable::Lookup(HandleId id) {
    auto& slots = Slots();
    if (id.Generation == 0 || id.Index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.Index];
    return slot.Generation == id.Generation ? slot.Object : nullptr;
}

size_t HandleTable::LiveCount() { return g_live; }

namespace detail {

bool g_cloneInProgress = false;

std::unordered_set<RefBase*>& CopiedRefs() {
    static std::unordered_set<RefBase*> refs;
    return refs;
}

void NoteCopiedRef(RefBase* ref) { CopiedRefs().insert(ref); }
// A reference destroyed during the clone must leave the set, or EndClone would return a dangling
// pointer.
void ForgetRef(RefBase* ref) { CopiedRefs().erase(ref); }

void BeginClone() {
    assert(!g_cloneInProgress && "clones do not nest");
    CopiedRefs().clear();
    g_cloneInProgress = true;
}

std::vector<RefBase*> EndClone() {
    g_cloneInProgress = false;
    std::vector<RefBase*> refs(CopiedRefs().begin(), CopiedRefs().end());
    CopiedRefs().clear();
    return refs;
}

}  // namespace detail

}  // namespace Engine
