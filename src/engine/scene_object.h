#pragma once
// Scene objects: a name, a tag, a physics layer, an active flag, a transform and components.
//
// Transform: a local position (units), a rotation about z (degrees, counter-clockwise) and a local
// scale, relative to the parent. A negative x scale mirrors the object and its children. World
// values are derived from the chain of parents; the world matrix is kept until the object or an
// ancestor is touched (dirty by transform stamp), so static pieces never compute it again.
//
// Ownership: a parent owns its children and a scene owns its root objects. Objects are made by
// World::CreateObject or World::Instantiate and go away through World::Destroy at the end of the
// frame. Hold them across frames only through Ref<SceneObject>.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace Engine {

class Scene;

class SceneObject : public Object {
public:
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // Physics layer number, 0 to 31 (see Physics::LayerNumber for names).
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _active; }
    bool ActiveInHierarchy() const;
    // Activating runs the creation hook of components that have not had it yet.
    void SetActive(bool active);

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position) {
        _localPosition = position;
        Touch();
    }
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) {
        _localRotation = degrees;
        Touch();
    }
    float Rotation() const;
    void SetRotation(float degrees);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) {
        _localScale = scale;
        Touch();
    }
    // The product of the scales up the chain of parents.
    Vec3 LossyScale() const;
    // Maps a point of this object's local space into world space, and back.
    Vec3 LocalToWorld(Vec3 local) const;
    Vec3 WorldToLocal(Vec3 world) const;
    // A number that grows whenever the world transform of this object may have changed (its own
    // or an ancestor's transform was set, or it changed parent): "moved since I last looked?"
    // without computing the transform. Stamps come from one counter that only grows.
    uint64_t TransformStamp() const;
    // The newest stamp handed out to any object: unchanged means no transform anywhere moved.
    static uint64_t TransformClock() { return s_transformClock; }

    SceneObject* Parent() const { return _parent; }
    // Moves this object under a new parent (nullptr: a root of the same scene); keeps the world
    // position when asked.
    void SetParent(SceneObject* parent, bool keepWorldPosition = true);
    size_t ChildCount() const { return _children.size(); }
    SceneObject& Child(size_t index) const { return *_children.at(index); }
    // The first direct child with this name, or nullptr.
    SceneObject* FindChild(const std::string& name) const;
    Scene* GetScene() const { return _scene; }
    bool IsDestroyRequested() const { return _destroyRequested; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    // This object's or a descendant's, depth first, active objects only.
    template <class T>
    T* GetComponentInChildren() const {
        if (!ActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children)
            if (T* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& component : _components)
            if (auto* match = dynamic_cast<T*>(component.get())) out.push_back(match);
        for (const auto& child : _children) child->CollectComponents(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Calls visit on this object and every descendant, parents first.
    template <class F>
    void VisitTree(F&& visit) {
        visit(*this);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->VisitTree(visit);
    }

private:
    friend class World;
    friend class Scene;
    friend class Prefab;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    // A copy of this tree outside any scene; note is told of every object and component copied.
    std::unique_ptr<SceneObject> CopyDetached(
        const std::function<void(const Object&, Object&)>& note) const;
    void AdoptDetached(std::unique_ptr<SceneObject> child) {
        child->_parent = this;
        CountWatches(child->_watchesBelow);
        _children.push_back(std::move(child));
    }
    std::unique_ptr<SceneObject> DetachFromParent();
    void SetSceneRecursive(Scene* scene);

    struct Affine;
    Affine WorldMatrix() const;
    void Touch() {
        _transformStamp = ++s_transformClock;
        if (_watchesBelow != 0) TellWatchers();
    }
    // Adds to the count of watching components on this object and its descendants, up the chain.
    void CountWatches(int64_t change);
    // Tells the watching components of this object and its descendants that they changed.
    void TellWatchers();

    inline static uint64_t s_transformClock = 0;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _active = true;
    bool _destroyRequested = false;
    Vec3 _localPosition;
    float _localRotation = 0.0f;
    Vec3 _localScale{1.0f, 1.0f, 1.0f};
    uint64_t _transformStamp = 0;
    // Watching components on this object and its descendants (see Component::SetWatchesOwner).
    uint32_t _watchesBelow = 0;
    // The world matrix as last computed (Affine's fields in order) and the transform clock then.
    mutable std::array<float, 8> _world{};
    mutable uint64_t _worldClock = 0;
    mutable bool _worldKnown = false;
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// A template (prefab): a detached object tree that World::Instantiate copies. Copies of a
// Prefab value share one tree. Its components receive no hooks.
class Prefab {
public:
    Prefab() = default;
    static Prefab Create(std::string name);
    SceneObject& Root() const { return *_root; }
    // A new child of an object of this template (the root or one of its descendants).
    SceneObject& AddChild(SceneObject& parent, std::string name) const;
    explicit operator bool() const { return _root != nullptr; }

private:
    std::shared_ptr<SceneObject> _root;
};

}  // namespace Engine
