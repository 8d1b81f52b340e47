#pragma once
// Generational handles: a weak reference that answers "is it still there?" without ever touching
// freed memory. Every scene object and component owns one; Ref<T> holds it.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine {

struct HandleId {
    uint32_t Index = 0;
    uint32_t Generation = 0;  // 0 never names a live object
    constexpr bool operator==(const HandleId&) const = default;
};

// The table of live handles. Main thread only.
class HandleTable {
public:
    static HandleId Acquire(void* object);
    // After Release every lookup of the id answers nullptr, for good.
    static void Release(HandleId id);
    static void* Lookup(HandleId id);
    static size_t LiveCount();
};

// Base of everything a Ref can point at: identity only, not copied by copies.
class Object {
public:
    Object() : _id(HandleTable::Acquire(this)) {}
    Object(const Object&) : _id(HandleTable::Acquire(this)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { HandleTable::Release(_id); }

    HandleId Id() const { return _id; }

private:
    HandleId _id;
};

class RefBase;

namespace detail {
// While a clone runs, every Ref copied into the new tree is noted here, so that references that
// point inside the cloned tree can be redirected to the copies once the whole tree exists.
void NoteCopiedRef(RefBase* ref);
void ForgetRef(RefBase* ref);
void BeginClone();
// Ends the clone and hands over the references it copied.
std::vector<RefBase*> EndClone();
extern bool g_cloneInProgress;
}  // namespace detail

class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : _id(other._id), _object(other._object) {
        if (detail::g_cloneInProgress) detail::NoteCopiedRef(this);
    }
    RefBase& operator=(const RefBase& other) {
        if (this == &other) return *this;
        _id = other._id;
        _object = other._object;
        return *this;
    }
    ~RefBase() {
        if (detail::g_cloneInProgress) detail::ForgetRef(this);
    }

    HandleId Id() const { return _id; }
    Object* Target() const { return HandleTable::Lookup(_id) ? _object : nullptr; }
    // Used by clone to point this reference at the copy of its target.
    void Retarget(Object* object) {
        _object = object;
        _id = object ? object->Id() : HandleId{};
    }

protected:
    HandleId _id;
    Object* _object = nullptr;
};

// A weak reference to a scene object or a component. It tests as absent once its target is
// destroyed (at the end of the frame of the destroy request) and never dangles.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT: a reference is made from a pointer as readily as a pointer is
                      // copied
        if (target) Retarget(static_cast<Object*>(target));
    }
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(Target()); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* target = Get();
        assert(target && "dereferenced an absent reference");
        return target;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
};

}  // namespace Engine
