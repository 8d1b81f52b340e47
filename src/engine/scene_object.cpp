/*
 * Runs a tree of owned objects and derives their world transforms from the local ones on demand.
 * The transform setters and SetParent stamp the object from one growing clock, and WorldMatrix
 * compares the newest stamp up the parent chain with the clock of its last computation to see
 * whether the kept matrix still holds. A count of watching components in each subtree lets a
 * change skip branches that nobody watches, so whatever links or unlinks a subtree has to correct
 * the count on all its ancestors. Trees outside a scene use the same code but never reach the
 * world.
 */
#include "engine/scene_object.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/scene.h"
#include "engine/world.h"

namespace Engine {

// An affine map of x and y with the columns (A, B) and (C, D), and a separate scale and shift for
// z. WorldMatrix saves and restores the fields by position, so a change of their order has to be
// made there too.
struct SceneObject::Affine {
    float A = 1, B = 0, C = 0, D = 1, Tx = 0, Ty = 0, Sz = 1, Tz = 0;

    Vec3 Apply(Vec3 v) const {
        return {A * v.x + C * v.y + Tx, B * v.x + D * v.y + Ty, Sz * v.z + Tz};
    }
    // Applying the result equals applying local first and this map second. With A = 2, C = 0 and
    // Tx = 10, a local Tx of 3 becomes 2 * 3 + 10 = 16.
    Affine Then(const Affine& local) const {
        return {A * local.A + C * local.B,
                B * local.A + D * local.B,
                A * local.C + C * local.D,
                B * local.C + D * local.D,
                A * local.Tx + C * local.Ty + Tx,
                B * local.Tx + D * local.Ty + Ty,
                Sz * local.Sz,
                Sz * local.Tz + Tz};
    }
    Vec3 ApplyInverse(Vec3 v) const {
        float det = A * D - B * C;
        float x = v.x - Tx;
        float y = v.y - Ty;
        if (det == 0.0f || Sz == 0.0f) return {0, 0, 0};  // a zero scale has no inverse
        return {(D * x - C * y) / det, (-B * x + A * y) / det, (v.z - Tz) / Sz};
    }
};

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, so that every component sees its object still whole while it goes.
    _children.clear();
    // Left to the language, the components would go first, because _components is declared after
    // _children.
    _components.clear();
}

void SceneObject::SetLayer(int layer) {
    assert(layer >= 0 && layer < 32 && "layers are numbered 0 to 31");
    if (layer == _layer) return;
    _layer = layer;
    if (_watchesBelow != 0) TellWatchers();
}

// The sum is taken in 64 bits, so a negative change works: a count of 3 and a change of -2 give 1.
void SceneObject::CountWatches(int64_t change) {
    if (change == 0) return;
    for (SceneObject* object = this; object; object = object->_parent)
        object->_watchesBelow = static_cast<uint32_t>(object->_watchesBelow + change);
}

void SceneObject::TellWatchers() {
    // Only branches with watchers are walked; a watcher may stop watching as it is told.
    for (const auto& component : _components)
        if (component->_watchesOwner) component->OwnerChanged();
    // By index, so that a callback that adds a child cannot leave an iterator into moved storage.
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->_watchesBelow != 0) _children[i]->TellWatchers();
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* object = this; object; object = object->_parent)
        if (!object->_active) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    if (_watchesBelow != 0) TellWatchers();
    // Below an inactive ancestor the object is still inactive in the hierarchy, so the world is
    // not told; activating that ancestor later reports the ancestor instead.
    if (active && _scene && _scene->GetWorld() && ActiveInHierarchy())
        _scene->GetWorld()->ObjectEntered(*this);
}

SceneObject::Affine SceneObject::WorldMatrix() const {
    // Kept until this object or an ancestor is touched: static pieces never compute it again.
    if (_worldKnown && TransformStamp() <= _worldClock) {
        const auto& w = _world;
        return {w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]};
    }
    float radians = _localRotation * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    // Scale first, then rotation. At 90 degrees with scale (2, 1) the columns are about (0, 2) and
    // (-1, 0), so the local point (1, 0) lands at (0, 2) from the object's position.
    Affine local{cs * _localScale.x, sn * _localScale.x, -sn * _localScale.y, cs * _localScale.y,
                 _localPosition.x,   _localPosition.y,   _localScale.z,       _localPosition.z};
    Affine world = _parent ? _parent->WorldMatrix().Then(local) : local;
    _world = {world.A, world.B, world.C, world.D, world.Tx, world.Ty, world.Sz, world.Tz};
    _worldClock = s_transformClock;
    _worldKnown = true;
    return world;
}

Vec3 SceneObject::Position() const {
    return _parent ? _parent->LocalToWorld(_localPosition) : _localPosition;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

// A plain sum of the local angles, not wrapped: 350 under a parent at 20 gives 370. SetRotation
// subtracts the same parent sum, so the two agree.
float SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() + _localRotation : _localRotation;
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

// Taking the maximum on reading means that a touch need not visit the descendants to mark them.
uint64_t SceneObject::TransformStamp() const {
    uint64_t stamp = 0;
    for (const SceneObject* object = this; object; object = object->_parent)
        stamp = std::max(stamp, object->_transformStamp);
    return stamp;
}

// Multiplied axis by axis without regard to rotation: a parent scaled (2, 1) doubles x here even
// when it is turned by 90 degrees.
Vec3 SceneObject::LossyScale() const {
    if (!_parent) return _localScale;
    Vec3 up = _parent->LossyScale();
    return {up.x * _localScale.x, up.y * _localScale.y, up.z * _localScale.z};
}

Vec3 SceneObject::LocalToWorld(Vec3 local) const { return WorldMatrix().Apply(local); }
Vec3 SceneObject::WorldToLocal(Vec3 world) const { return WorldMatrix().ApplyInverse(world); }

SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (const auto& child : _children)
        if (child->_name == name) return child.get();
    return nullptr;
}

// The caller must keep the returned pointer, which is now the sole owner of this object. _scene
// stays as it was, and a root needs it set to find its siblings.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& sibling) { return sibling.get() == this; });
    assert(it != siblings.end() && "an object is always held by its parent or its scene");
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    // Must come before _parent is cleared, as the old ancestors are reached through it.
    if (_parent) _parent->CountWatches(-static_cast<int64_t>(_watchesBelow));
    _parent = nullptr;
    return self;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == _parent) return;
    for (const SceneObject* up = parent; up; up = up->_parent)
        assert(up != this && "an object cannot become its own descendant");
    Scene* target = parent ? parent->_scene : _scene;
    assert(target && _scene && "SetParent works on objects inside a scene");
    // Read before detaching, since all three are derived from the old parents.
    Vec3 position = Position();
    float rotation = Rotation();
    Vec3 scale = LossyScale();

    std::unique_ptr<SceneObject> self = DetachFromParent();
    _parent = parent;
    if (parent) parent->CountWatches(_watchesBelow);
    (parent ? parent->_children : target->_roots).push_back(std::move(self));
    // The kept matrix belongs to the old chain, and the new parents may all carry older stamps, so
    // without a fresh stamp it would pass as current.
    Touch();
    SetSceneRecursive(target);
    if (World* world = target->GetWorld()) world->HierarchyChanged();

    if (keepWorldPosition) {
        SetPosition(position);
        SetRotation(rotation);
        // Despite the flag's name, rotation and scale are restored too. A world scale of 6 under a
        // parent scale of 2 becomes a local 3; under a parent scale of 0 the old world scale is
        // taken as it is.
        Vec3 up = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        auto divide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        SetLocalScale({divide(scale.x, up.x), divide(scale.y, up.y), divide(scale.z, up.z)});
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    Component& added = *component;
    _components.push_back(std::move(component));
    // Outside a scene, as in a template or a fresh copy, no world hears of the component.
    if (_scene && _scene->GetWorld()) _scene->GetWorld()->ComponentAdded(added);
}

// Each original is noted with its copy, an object before its components and those before its
// children, so the caller can pair them up. The copy has no scene yet, so Attach does not reach
// the world.
std::unique_ptr<SceneObject> SceneObject::CopyDetached(
    const std::function<void(const Object&, Object&)>& note) const {
    auto copy = std::make_unique<SceneObject>(_name);
    copy->_tag = _tag;
    copy->_layer = _layer;
    copy->_active = _active;
    copy->_localPosition = _localPosition;
    copy->_localRotation = _localRotation;
    copy->_localScale = _localScale;
    note(*this, *copy);
    for (const auto& component : _components) {
        std::unique_ptr<Component> clone = component->CloneComponent();
        note(*component, *clone);
        copy->Attach(std::move(clone));
    }
    for (const auto& child : _children) copy->AdoptDetached(child->CopyDetached(note));
    return copy;
}

SceneObject& Prefab::AddChild(SceneObject& parent, std::string name) const {
    assert(!parent._scene && "templates live outside every scene");
    auto child = std::make_unique<SceneObject>(std::move(name));
    SceneObject& added = *child;
    // SetParent would not do here: it asserts that the object is inside a scene.
    parent.AdoptDetached(std::move(child));
    return added;
}

Prefab Prefab::Create(std::string name) {
    Prefab prefab;
    prefab._root = std::make_shared<SceneObject>(std::move(name));
    return prefab;
}

}  // namespace Engine
