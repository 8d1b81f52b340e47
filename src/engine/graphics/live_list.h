#pragma once
// A list of live objects of one kind, with constant-time removal: each object keeps its slot.
// Internal to the graphics module.
#include <cstddef>
#include <vector>

namespace Engine::detail {

template <class T, size_t T::*SLOT>
class LiveList {
public:
    void Add(T& item) {
        item.*SLOT = _items.size();
        _items.push_back(&item);
    }
    void Remove(T& item) {
        size_t slot = item.*SLOT;
        T* last = _items.back();
        _items[slot] = last;
        last->*SLOT = slot;
        _items.pop_back();
    }
    const std::vector<T*>& Items() const { return _items; }

private:
    std::vector<T*> _items;
};

}  // namespace Engine::detail
