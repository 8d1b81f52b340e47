/*
 * Creates and clones object trees, calls the hooks of their components and frees them again. A
 * component gets OnCreate through ComponentAdded or CreateHooks and is queued; RunPendingStarts
 * later calls Start and enters it in the three hook lists that Frame and FixedSteps run through.
 * The queues and lists hold Ref handles, which read as null once their object is gone, so nothing
 * has to be unlisted when a tree is freed. Destroy, OpenScene and AddScene only record a request,
 * which Frame carries out after rendering.
 */
#include "engine/world.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/input.h"
#include "engine/time.h"
#include "engine/util/browser_page.h"
#include "engine/util/log.h"

namespace Engine {
namespace {

World* g_current = nullptr;

// Redirects the references copied by a clone that point into the original tree.
class CloneMap {
public:
    void Note(const Object& original, Object& copy) {
        // The index alone is the key, so the whole id is kept too: RemapCopiedRefs compares it and
        // leaves alone a reference that only shares the index.
        _copies[original.Id().Index] = {original.Id(), &copy};
    }
    void RemapCopiedRefs(const std::vector<RefBase*>& refs) {
        for (RefBase* ref : refs) {
            auto it = _copies.find(ref->Id().Index);
            if (it != _copies.end() && it->second.first == ref->Id())
                ref->Retarget(it->second.second);
        }
    }

private:
    std::unordered_map<uint32_t, std::pair<HandleId, Object*>> _copies;
};

}  // namespace

World::World() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad", this)) {
    _previous = g_current;
    g_current = this;
    Input::State() = {};
}

World::~World() {
    // Services hear of the closing before the first OnDestroy runs, yet stay alive until the
    // loaded and persistent scenes are gone.
    for (auto& service : _services) service->WorldClosing();
    while (!_scenes.empty()) {
        UnloadScene(*_scenes.back());
        _scenes.pop_back();
    }
    UnloadScene(*_persistent);
    _persistent.reset();
    // Last added first: a service may hold on to one added before it (an overlay to its renderer).
    while (!_services.empty()) _services.pop_back();
    // Put back last, so that hooks and destructors run above can still call World::Current().
    g_current = _previous;
}

World& World::Current() {
    assert(g_current && "no world is running");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

World::CurrentScope::CurrentScope(World& world)
    : _before(g_current == &world ? nullptr : g_current) {
    g_current = &world;
}

World::CurrentScope::~CurrentScope() {
    // _before is null when the world was current already or when none was; in both cases g_current
    // is left as it is now.
    if (_before) g_current = _before;
}

World::KeepCurrent::KeepCurrent() : _kept(g_current) {}

World::KeepCurrent::~KeepCurrent() { g_current = _kept; }

void World::Guarded(Component& component, const char* hook, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(component.Owner().Name() + ": " + error.what());
    } catch (...) {
        Log::Error(component.Owner().Name() + ": unknown error in " + hook);
    }
}

// --- scenes and objects -----------------------------------------------------------------------

Scene& World::TargetScene() {
    // The scene being built comes first: an added scene sits at the back of _scenes, and without
    // this its builder would fill the active scene at the front.
    if (_building) return *_building;
    if (_scenes.empty()) _scenes.push_back(std::make_unique<Scene>("Untitled", this));
    return *_scenes.front();
}

const std::string& World::ActiveSceneName() const {
    static const std::string none;
    return _scenes.empty() ? none : _scenes.front()->Name();
}

void World::OpenScene(const std::string& name) {
    _pendingOpen = name;
    // Adds requested before an open are dropped, those after it are kept: AddScene A, OpenScene B,
    // AddScene C ends with B and C loaded.
    _pendingAdds.clear();
}

void World::AddScene(const std::string& name) { _pendingAdds.push_back(name); }

void World::KeepAcrossScenes(SceneObject& object) {
    assert(object._scene && object._scene->GetWorld() == this && !object._parent &&
           "only a root object of this world can be kept across scenes");
    if (object._scene == _persistent.get()) return;
    std::unique_ptr<SceneObject> self = object.DetachFromParent();
    self->SetSceneRecursive(_persistent.get());
    _persistent->_roots.push_back(std::move(self));
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    SceneObject& created = *object;
    if (parent) {
        assert(parent->_scene && "a parent must be inside a scene");
        parent->AdoptDetached(std::move(object));
        created.SetSceneRecursive(parent->_scene);
    } else {
        Scene& scene = TargetScene();
        created.SetSceneRecursive(&scene);
        scene._roots.push_back(std::move(object));
    }
    ObjectEntered(created);
    return created;
}

SceneObject& World::Instantiate(const SceneObject& original, SceneObject* parent) {
    SceneObject& created = AdoptCopy(original, parent);
    ObjectEntered(created);
    return created;
}

SceneObject& World::Instantiate(const Prefab& prefab, SceneObject* parent, Vec3 position,
                                std::optional<float> rotation) {
    SceneObject& created = AdoptCopy(prefab.Root(), parent);
    created.SetPosition(position);
    if (rotation) created.SetRotation(*rotation);
    ObjectEntered(created);
    return created;
}

SceneObject& World::AdoptCopy(const SceneObject& original, SceneObject* parent) {
    CloneMap map;
    detail::BeginClone();
    std::unique_ptr<SceneObject> copy =
        original.CopyDetached([&](const Object& from, Object& to) { map.Note(from, to); });
    // Redirecting waits until the whole tree is copied, because a reference may point to an object
    // copied later than the one holding it.
    map.RemapCopiedRefs(detail::EndClone());

    SceneObject& created = *copy;
    Scene* scene = parent ? parent->_scene : &TargetScene();
    assert(scene && "a parent must be inside a scene");
    if (parent) parent->AdoptDetached(std::move(copy));
    else scene->_roots.push_back(std::move(copy));
    created.SetSceneRecursive(scene);
    return created;
}

void World::Destroy(SceneObject& object) {
    if (object._destroyRequested) return;
    object._destroyRequested = true;
    _destroyRequests.emplace_back(object);
}

void World::ForEachRoot(const std::function<void(SceneObject&)>& visit) const {
    for (const auto& scene : _scenes)
        for (const auto& root : scene->_roots) visit(*root);
    for (const auto& root : _persistent->_roots) visit(*root);
}

void World::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& object) {
        visit(object);
        for (size_t i = 0; i < object.ChildCount(); ++i) walk(object.Child(i));
    };
    ForEachRoot(walk);
}

namespace {
SceneObject* FindInTree(SceneObject& object, const std::function<bool(const SceneObject&)>& match) {
    // An inactive object hides its whole subtree, even children whose own flag is set; as the
    // searches start at roots, a match is active in the hierarchy.
    if (!object.ActiveSelf()) return nullptr;
    if (match(object)) return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (SceneObject* found = FindInTree(object.Child(i), match)) return found;
    return nullptr;
}
}  // namespace

SceneObject* World::Find(const std::string& name) const {
    SceneObject* found = nullptr;
    ForEachRoot([&](SceneObject& root) {
        if (!found)
            found = FindInTree(root, [&](const SceneObject& o) { return o.Name() == name; });
    });
    return found;
}

SceneObject* World::FindWithTag(const std::string& tag) const {
    SceneObject* found = nullptr;
    ForEachRoot([&](SceneObject& root) {
        if (!found) found = FindInTree(root, [&](const SceneObject& o) { return o.Tag() == tag; });
    });
    return found;
}

// --- lifecycle --------------------------------------------------------------------------------

void World::ObjectEntered(SceneObject& object) {
    _recheckWaiting = true;
    if (_building == object._scene) return;  // the scene's builder finishes first
    if (object.ActiveInHierarchy()) CreateHooks(object);
}

void World::ComponentAdded(Component& component) {
    SceneObject& owner = component.Owner();
    // One skipped for the building scene or an inactive owner keeps _created false, so that a
    // later CreateHooks call picks it up.
    if (_building == owner._scene || component._created || !owner.ActiveInHierarchy()) return;
    component._created = true;
    _pendingStarts.emplace_back(component);
    Guarded(component, "OnCreate", [&] { component.OnCreate(); });
}

void World::CreateHooks(SceneObject& object) {
    // A hook may deactivate the object or let it go, and either ends the walk. Components not
    // reached keep _created false for a later call.
    Ref<SceneObject> alive(object);
    // Indexed, with the size read anew each turn, because OnCreate may add components and move the
    // vector's storage.
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._created) continue;
        component._created = true;
        _pendingStarts.emplace_back(component);
        Guarded(component, "OnCreate", [&] { component.OnCreate(); });
        if (!alive || !object.ActiveInHierarchy()) return;
    }
    for (size_t i = 0; i < object._children.size(); ++i)
        if (object._children[i]->ActiveSelf()) CreateHooks(*object._children[i]);
}

// Repeats until nothing new is queued, so a component created inside a Start can start in the same
// call. One on an inactive object moves to _waitingStarts, which is not read again until
// _recheckWaiting is set, and that lets the loop end.
void World::RunPendingStarts() {
    for (;;) {
        if (_recheckWaiting) {
            // Cleared before the Starts run: one that moves an object sets it again, and the next
            // round looks at the waiting ones anew.
            _recheckWaiting = false;
            _pendingStarts.insert(_pendingStarts.end(), _waitingStarts.begin(),
                                  _waitingStarts.end());
            _waitingStarts.clear();
        }
        if (_pendingStarts.empty()) return;
        std::vector<Ref<Component>> batch;
        batch.swap(_pendingStarts);
        for (Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            if (!component || component->_started || component->_destroyed) continue;
            if (!component->Owner().ActiveInHierarchy()) {
                _waitingStarts.push_back(ref);
                continue;
            }
            component->_started = true;
            Guarded(*component, "Start", [&] { component->Start(); });
            // A started component enters all three lists, whatever it overrides; RunHookList weeds
            // out the rest.
            _fixedUpdates.push_back(ref);
            _updates.push_back(ref);
            _lateUpdates.push_back(ref);
        }
    }
}

// A set bit in _defaultHooks marks a hook the component does not override, and its entry leaves
// the list. An inactive owner only skips the call, so the component carries on once active again.
void World::RunHookList(std::vector<Ref<Component>>& list, uint32_t hookBit,
                        void (Component::*hook)(), const char* name) {
    size_t count = list.size();
    bool prune = false;
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i].Get();
        if (!component || (component->_defaultHooks & hookBit)) {
            prune = true;
            continue;
        }
        if (!component->Owner().ActiveInHierarchy()) continue;
        Guarded(*component, name, [&] { (component->*hook)(); });
        prune |= (component->_defaultHooks & hookBit) != 0;
    }
    if (!prune) return;
    std::erase_if(list, [hookBit](const Ref<Component>& ref) {
        Component* component = ref.Get();
        return !component || (component->_defaultHooks & hookBit);
    });
}

// --- the frame --------------------------------------------------------------------------------

void World::FixedSteps() {
    // Half a microsecond of slack keeps a step count exact when frame lengths do not add up to
    // a whole number of steps in floating point (144 frames of 1/144 s make 60 steps).
    constexpr double SLACK = 5e-7;
    while (_clock.Accumulator + SLACK >= Time::FIXED_STEP) {
        _clock.Accumulator -= Time::FIXED_STEP;
        // Run before each step, so that what one step created can start before the next one's
        // FixedUpdate.
        RunPendingStarts();
        _clock.InFixedStep = true;
        RunHookList(_fixedUpdates, Component::HOOK_FIXED_UPDATE, &Component::FixedUpdate,
                    "FixedUpdate");
        for (auto& service : _services) service->PhysicsStep(Time::FIXED_STEP);
        _clock.InFixedStep = false;
    }
    // The slack can leave a tiny debt: a step taken 1e-7 s early leaves -1e-7, which would make
    // the interpolation share negative.
    _clock.Accumulator = std::max(0.0, _clock.Accumulator);
}

void World::Frame(double realSeconds) {
    double real = std::clamp(realSeconds, 0.0, Time::MAX_FRAME);
    ++_frameCount;
    _clock.UnscaledDeltaTime = static_cast<float>(real);

    for (auto& service : _services) service->BeginFrame();
    // The input poll may change the time scale (a click on a pause button): it holds from this
    // frame's fixed steps on.
    double scaled = real * _clock.TimeScale;
    _clock.DeltaTime = static_cast<float>(scaled);
    RunPendingStarts();
    _clock.Accumulator += scaled;
    FixedSteps();
    // Moved on after the fixed steps, so FixedUpdate still reads the time of the frame before,
    // while Update and the sequences get the new one.
    _clock.ScaledTime += scaled;
    // What is left of a step: 1/120 s in the accumulator with steps of 1/60 s gives 0.5.
    float interpolation = std::min(static_cast<float>(_clock.Accumulator / Time::FIXED_STEP), 1.0f);
    for (auto& service : _services) service->AfterPhysics(interpolation);

    RunPendingStarts();
    RunHookList(_updates, Component::HOOK_UPDATE, &Component::Update, "Update");
    _sequences.Tick(_frameCount, _clock.ScaledTime);
    RunHookList(_lateUpdates, Component::HOOK_LATE_UPDATE, &Component::LateUpdate, "LateUpdate");

    for (auto& service : _services) service->Render();

    SweepDestroyed();
    ApplySceneRequests();
    for (auto& service : _services) service->EndFrame();
    Input::State().ClearFrameEvents();
}

// --- destruction and scene changes ------------------------------------------------------------

void World::DestroyNow(SceneObject& object) {
    // Children before parents; then the whole tree is freed at once.
    std::function<void(SceneObject&)> hooks = [&](SceneObject& node) {
        for (size_t i = node._children.size(); i-- > 0;) hooks(*node._children[i]);
        for (size_t i = node._components.size(); i-- > 0;) {
            Component& component = *node._components[i];
            // An object queued on its own and again through its parent is visited twice; the flag
            // lets its hooks run once.
            if (component._destroyed) continue;
            component._destroyed = true;
            _sequences.StopOwnedBy(&component);
            if (component._created) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
        }
    };
    // Only the hooks run here; SweepDestroyed and UnloadScene free the tree afterwards.
    hooks(object);
}

void World::SweepDestroyed() {
    // The size is read each turn: objects that an OnDestroy asks to destroy are appended and go in
    // this sweep too.
    for (size_t i = 0; i < _destroyRequests.size(); ++i) {
        SceneObject* object = _destroyRequests[i].Get();
        if (!object) continue;
        DestroyNow(*object);
    }
    // Free after every hook has run, so that OnDestroy may still read its neighbours.
    for (size_t i = 0; i < _destroyRequests.size(); ++i) {
        // With a parent and its child both queued, freeing the parent first turns the child's
        // handle null, so it is not freed twice.
        if (SceneObject* object = _destroyRequests[i].Get()) object->DetachFromParent().reset();
    }
    _destroyRequests.clear();
}

void World::UnloadScene(Scene& scene) {
    for (size_t i = scene._roots.size(); i-- > 0;) DestroyNow(*scene._roots[i]);
    scene._roots.clear();
}

void World::BuildScene(Scene& scene) {
    const SceneRegistry::Builder* builder = SceneRegistry::Find(scene.Name());
    if (!builder) {
        Log::Error("Scene '" + scene.Name() + "' is not registered");
        return;
    }
    _building = &scene;
    try {
        (*builder)(*this);
    } catch (const std::exception& error) {
        Log::Error("Scene '" + scene.Name() + "': " + error.what());
    }
    // Reset before the hooks, so objects made in an OnCreate need not wait for theirs. Those made
    // without a parent then go to the active scene, even when an added scene is being built.
    _building = nullptr;
    for (size_t i = 0; i < scene._roots.size(); ++i)
        if (scene._roots[i]->ActiveSelf()) CreateHooks(*scene._roots[i]);
}

void World::ApplySceneRequests() {
    if (!_pendingOpen.empty()) {
        // Taken out first, so that an open requested while the scene is being replaced waits for
        // the next frame instead of being lost.
        std::string name = std::exchange(_pendingOpen, {});
        while (!_scenes.empty()) {
            UnloadScene(*_scenes.back());
            _scenes.pop_back();
        }
        _scenes.push_back(std::make_unique<Scene>(name, this));
        if (_sceneOpeningsLogged) Log::Info("Opened scene " + name);
        TellPageSceneOpened(name);
        BuildScene(*_scenes.back());
        for (auto& service : _services) service->SceneOpened();
    }
    // Taken after the open, so adds asked for by the new scene's builder or OnCreate load now;
    // those asked for in the loop below wait a frame.
    std::vector<std::string> adds = std::exchange(_pendingAdds, {});
    for (const std::string& name : adds) {
        _scenes.push_back(std::make_unique<Scene>(name, this));
        BuildScene(*_scenes.back());
    }
}

}  // namespace Engine
