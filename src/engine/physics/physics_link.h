#pragma once
// The link from a physics component to the record the simulation keeps for it.
namespace Engine {

namespace detail {
struct BodyRecord;
struct ColliderRecord;
}  // namespace detail

// Copies start unlinked, so that a clone of a live component gets a record of its own.
template <class Record>
class PhysicsLink {
public:
    PhysicsLink() = default;
    PhysicsLink(const PhysicsLink&) {}
    // Keeps this link as it is, so assigning to itself is no different.
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    PhysicsLink& operator=(const PhysicsLink&) { return *this; }

    Record* Get() const { return _record; }
    void Set(Record* record) { _record = record; }

private:
    Record* _record = nullptr;
};

}  // namespace Engine
