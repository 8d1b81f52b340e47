#pragma once
// A composite collider: one collider made of the shapes of the colliders below it that are used
// by a composite (Collider::SetUsedByComposite), such as the blocks of a level's ground.
//
// Boxes that line up side by side or stacked and touch are joined into larger boxes, so that a
// floor of a hundred blocks is one box: one body and a few fixtures instead of a body each, and
// no seams along a run. The members add no shapes of their own; contacts and queries report the
// composite, on its object's layer, with its friction and trigger setting, moving with its rigid
// body (static ground without one). A member that comes, goes, moves, changes size or turns
// inactive reshapes the composite at the next physics step or query.
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

class CompositeCollider : public Collider {
    SKIPMOOR_COMPONENT(CompositeCollider)
public:
    // The members' shapes in this object's local space, joined where they can be.
    std::vector<ColliderShape> Shapes() const override;

    // The composite a collider adds its shapes to: the nearest on its object or an ancestor when
    // the collider is used by a composite, nullptr otherwise. A composite is never a member.
    static CompositeCollider* Of(const Collider& collider);
};

}  // namespace Engine
