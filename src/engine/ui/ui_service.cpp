/*
 * Routes mouse, touch and focus input to buttons and to objects with colliders, and draws the
 * canvases. BeginFrame finishes last frame's taps, drops captures that lost their pointer or
 * button, handles the new presses and releases, and then runs the focus navigation. PointerDown
 * records in _captures what a pointer went down on and PointerUp takes the record out again, so a
 * release reaches the same target wherever the pointer is by then. Hit testing, navigation and
 * drawing all start from RootCanvases, so they agree on which canvas lies on top.
 */
#include "engine/ui/ui_service.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_service.h"
#include "engine/ui/widget.h"

namespace Engine {
namespace {

// Calls a pointer hook on every component of the object while it lives.
void DeliverPointer(SceneObject& object, void (Component::*hook)(), const char* name) {
    // A hook may destroy the object or change its components, so the Ref is tested and the size
    // read again before each call, and an index is used because an iterator could become invalid.
    Ref<SceneObject> alive(object);
    for (size_t i = 0; alive && i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        World::Current().Guarded(component, name, [&] { (component.*hook)(); });
    }
}

constexpr size_t LEFT = static_cast<size_t>(MouseButton::Left);

// The padding is in reference pixels: 10 at a canvas scale of 1.5 grows the area by 15 logical
// pixels.
ScreenRect HitArea(const Button& button, const ScreenRect& rect, float scale) {
    return rect.Grown(button.HitPadding * scale);
}

// One blocking widget on the object is enough. Unlike a button's hit area, the rectangle gets no
// padding here.
bool BlocksAt(const SceneObject& object, const ScreenRect& rect, Vec2 point) {
    if (!rect.Contains(point)) return false;
    for (const auto& component : object.Components())
        if (auto* widget = dynamic_cast<const Widget*>(component.get());
            widget && widget->BlocksPointer())
            return true;
    return false;
}

bool IsTouchDown(const InputState& input, int64_t finger) {
    return std::any_of(input.Touches.begin(), input.Touches.end(),
                       [&](const Touch& touch) { return touch.FingerId == finger; });
}

}  // namespace

UiService* UiService::Current() {
    return World::HasCurrent() ? World::Current().GetService<UiService>() : nullptr;
}

void UiService::Register(Canvas& canvas) { _canvases.emplace_back(canvas); }

void UiService::Unregister(Canvas& canvas) {
    // Also sweeps out entries whose canvas is already gone.
    std::erase_if(_canvases, [&](const Ref<Canvas>& ref) { return !ref || ref.Get() == &canvas; });
}

std::vector<Canvas*> UiService::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& ref : _canvases)
        if (Canvas* canvas = ref.Get(); canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot())
            roots.push_back(canvas);
    // Stable, so canvases with the same SortingOrder keep their registration order and the later
    // one is both drawn on top and hit first.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder < b->SortingOrder;
    });
    return roots;
}

void UiService::RegisterOverlay() {
    // The world owns both services for its whole life and draws nothing while it is destroyed, so
    // the registration never needs undoing.
    if (_overlayRegistered || !World::HasCurrent()) return;
    // The flag keeps the overlay from being added again on the next frame. Without a render
    // service it stays false and the search is repeated every frame.
    if (auto* render = World::Current().GetService<RenderService>()) {
        render->AddOverlay(*this);
        _overlayRegistered = true;
    }
}

void UiService::BeginFrame() {
    RegisterOverlay();
    InputState& input = Input::State();
    HandlePointers(input);
    // After the pointers, so the candidates reflect what pointer handlers have just changed. They
    // are gathered only when there is input for them, since that walks every canvas.
    if (UiNavigation::HasInput(input)) _navigation.Navigate(input, NavigationCandidates());
}

void UiService::HandlePointers(const InputState& input) {
    // Before the lost captures are looked for: a tap's pointer is gone by now.
    ReleaseTaps();
    ReleaseLostCaptures(input);
    bool down = input.MouseDown[LEFT];
    bool up = input.MouseUp[LEFT];
    // Both in one frame: still held means it was let go first and pressed again.
    if (down && up && input.MouseHeld[LEFT]) {
        PointerUp(MOUSE_POINTER, input.Pointer);
        PointerDown(MOUSE_POINTER, input.Pointer);
    } else if (down && up) {
        Tap(MOUSE_POINTER, input.Pointer);
    } else {
        if (down) PointerDown(MOUSE_POINTER, input.Pointer);
        if (up) PointerUp(MOUSE_POINTER, input.Pointer);
    }
    // A copy: handlers may script input of their own.
    std::vector<Touch> touches = input.Touches;
    for (const Touch& touch : touches) {
        if (touch.Began && touch.Ended) {
            Tap(touch.FingerId, touch.Position);
            continue;
        }
        if (touch.Began) PointerDown(touch.FingerId, touch.Position);
        if (touch.Ended) PointerUp(touch.FingerId, touch.Position);
    }
}

void UiService::ReleaseLostCaptures(const InputState& input) {
    // Collected first and called after the erase: a handler that led to a change of _captures
    // inside erase_if would break the iteration.
    std::vector<Ref<Button>> lost;
    std::vector<Ref<SceneObject>> lostPicks;
    std::erase_if(_captures, [&](const Capture& capture) {
        // A mouse button released in this frame does not count as gone: HandlePointers gives it a
        // normal release, with its position, right after this.
        bool pointerGone = capture.Pointer == MOUSE_POINTER
                               ? !input.MouseHeld[LEFT] && !input.MouseUp[LEFT]
                               : !IsTouchDown(input, capture.Pointer);
        if (capture.Picked) {
            if (pointerGone) lostPicks.push_back(capture.Picked);
            return pointerGone;
        }
        // A picked object that was destroyed also ends up here, with both refs empty, and its
        // capture is dropped without a call.
        Button* button = capture.Target.Get();
        bool isLost =
            !button || !button->IsActiveAndEnabled() || !button->IsInteractable() || pointerGone;
        if (isLost && button) lost.push_back(capture.Target);
        return isLost;
    });
    // Each Ref is tested again because an earlier handler may have destroyed a later target.
    // Passing false releases the button without a click.
    for (const Ref<Button>& button : lost)
        if (button) button->PointerUp(false);
    for (const Ref<SceneObject>& object : lostPicks)
        if (object) DeliverPointer(*object, &Component::OnPointerUp, "OnPointerUp");
}

SceneObject* UiService::PickCollider(Vec2 point) {
    Camera* camera = Camera::Main();
    // Without a main camera or a physics service nothing can be picked, and the press goes
    // nowhere.
    if (!camera || !World::Current().GetService<PhysicsService>()) return nullptr;
    Vec3 world = camera->ScreenToWorld(point, 0.0f);
    Collider* collider = Physics::OverlapPoint(world.XY(), Physics::ALL_LAYERS);
    return collider ? &collider->Owner() : nullptr;
}

void UiService::Tap(int64_t pointer, Vec2 position) {
    PointerDown(pointer, position);
    // The position is stored because the touch is no longer in the input when the release is
    // delivered, and PointerUp needs it to tell whether the button is still under it.
    _tapReleases.push_back({pointer, position});
}

void UiService::ReleaseTaps() {
    std::vector<PendingUp> releases;
    // Swapped out so that the member is empty before any handler runs and the loop walks a list of
    // its own.
    releases.swap(_tapReleases);
    for (const PendingUp& release : releases) PointerUp(release.Pointer, release.Position);
}

void UiService::PointerDown(int64_t pointer, Vec2 position) {
    // A pointer that goes down again without having gone up lets go of what it held first.
    PointerUp(pointer, std::nullopt);
    PointerTarget target = TargetAt(position);
    if (!target.OverInterface) {
        if (SceneObject* picked = PickCollider(position)) {
            // Recorded before the hook runs, so the press already counts as held there. Nothing
            // uses the object after the hook, which may destroy it.
            _captures.push_back({pointer, nullptr, picked});
            DeliverPointer(*picked, &Component::OnPointerDown, "OnPointerDown");
        }
        return;
    }
    Button* button = target.Target;
    // A blocking widget or a button that is not interactable swallows the press: nothing is
    // captured, and no collider behind it is tried.
    if (!button || !button->IsInteractable()) return;
    _captures.push_back({pointer, button, nullptr});
    button->PointerDown();
}

void UiService::PointerUp(int64_t pointer, std::optional<Vec2> position) {
    auto found = std::find_if(_captures.begin(), _captures.end(),
                              [&](const Capture& capture) { return capture.Pointer == pointer; });
    // The pointer went down on nothing that could hold it. PointerDown relies on this when it
    // releases a pointer that may hold nothing.
    if (found == _captures.end()) return;
    // Copied out and erased before the calls, since handlers may change _captures and leave the
    // iterator invalid.
    Ref<Button> target = found->Target;
    Ref<SceneObject> picked = found->Picked;
    _captures.erase(found);
    // True only if the held button is the topmost one at the release point. Dragging off it, or a
    // release without a position, gives false.
    if (Button* button = target.Get()) button->PointerUp(position && ButtonAt(*position) == button);
    if (SceneObject* object = picked.Get())
        DeliverPointer(*object, &Component::OnPointerUp, "OnPointerUp");
}

// Also nullptr when the pointer holds a picked object instead of a button.
Button* UiService::HeldBy(int64_t pointer) const {
    for (const Capture& capture : _captures)
        if (capture.Pointer == pointer) return capture.Target.Get();
    return nullptr;
}

Button* UiService::ButtonAt(Vec2 point) const { return TargetAt(point).Target; }

// Goes from the topmost canvas down and stops at the first button or blocking widget under the
// point. Walk visits objects in drawing order, so the hits are gathered first and then read
// backwards. An empty result means that the point is free for colliders.
UiService::PointerTarget UiService::TargetAt(Vec2 point) const {
    struct Hit {
        SceneObject* Object;
        ScreenRect Rect;
        float Scale;
    };
    std::vector<Canvas*> canvases = RootCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        std::vector<Hit> hits;
        (*canvas)->Walk([&](SceneObject& object, const ScreenRect& rect, float scale) {
            hits.push_back({&object, rect, scale});
        });
        // The last drawn is on top.
        for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
            // The button is tested before the blocking widgets, so a button whose own picture
            // blocks pointers is still found, and so is a point in its padding outside the
            // rectangle.
            if (auto* button = hit->Object->GetComponent<Button>())
                if (HitArea(*button, hit->Rect, hit->Scale).Contains(point)) return {button, true};
            if (BlocksAt(*hit->Object, hit->Rect, point)) return {nullptr, true};
        }
    }
    return {};
}

// Ordered by canvas and then by Walk, so without a focus the first button of the lowest canvas is
// chosen.
std::vector<UiNavigation::Candidate> UiService::NavigationCandidates() const {
    std::vector<UiNavigation::Candidate> candidates;
    for (Canvas* canvas : RootCanvases())
        canvas->Walk([&](SceneObject& object, const ScreenRect& rect, float) {
            if (auto* button = object.GetComponent<Button>();
                button && button->Navigable && button->IsInteractable())
                candidates.push_back({button, rect});
        });
    return candidates;
}

void UiService::AppendTo(DrawList& list) {
    Viewport viewport;
    if (auto* render = World::Current().GetService<RenderService>())
        viewport = render->OutputViewport();
    for (Canvas* canvas : RootCanvases())
        canvas->Walk([&](SceneObject& object, const ScreenRect& rect, float scale) {
            // A plain range loop, unlike DeliverPointer: a widget must not add or remove
            // components of its object while it appends.
            for (const auto& component : object.Components())
                if (auto* widget = dynamic_cast<Widget*>(component.get()))
                    widget->AppendTo(list, {rect, scale, viewport});
        });
    std::optional<ScreenRect> focusedRect;
    if (Button* focused = _navigation.Focused(); focused && focused->IsActiveAndEnabled())
        focusedRect = RectLayout::ScreenRectOf(focused->Owner());
    // Appended last, so the frame lies over every canvas.
    _navigation.AppendFrame(list, Input::State(), focusedRect);
}

}  // namespace Engine
