#pragma once
// The interface service: delivers pointers and focus navigation to the buttons of the active
// canvases at the start of every frame; a pointer that goes down on no part of the interface
// reaches the components of the collider under it (OnPointerDown, and OnPointerUp when it lets
// go) (after the input poll, before any hook, so handlers see
// the same frame's input), and draws the canvases as a screen-space overlay after the world.
// Add one to a world at start-up, after its render service:
//     world.AddService(std::make_unique<UiService>());
// Without a render service it still delivers pointers and focus.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/render_service.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_navigation.h"
#include "engine/world.h"

namespace Engine {

class UiService : public WorldService, public RenderOverlay {
public:
    // The pointer id of the mouse; touches use their finger ids.
    static constexpr int64_t MOUSE_POINTER = -1;

    void BeginFrame() override;
    void AppendTo(DrawList& list) override;

    UiNavigation& Navigation() { return _navigation; }
    // The button a pointer holds, or nullptr.
    Button* HeldBy(int64_t pointer) const;
    // The topmost button (interactable or not) whose hit area holds a screen point, or nullptr,
    // also when a widget that blocks pointers lies above it there.
    Button* ButtonAt(Vec2 point) const;

    // The service of the current world, or nullptr.
    static UiService* Current();

private:
    friend class Canvas;

    struct Capture {
        int64_t Pointer;
        Ref<Button> Target;
        Ref<SceneObject> Picked;  // or the object whose collider the pointer went down on
    };
    struct PointerTarget {
        Button* Target = nullptr;
        bool OverInterface = false;  // on a button or on a widget that blocks pointers
    };
    PointerTarget TargetAt(Vec2 point) const;
    // The object whose collider shows under a screen point through the main camera, or nullptr.
    static SceneObject* PickCollider(Vec2 point);

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    std::vector<Canvas*> RootCanvases() const;
    void RegisterOverlay();

    void HandlePointers(const InputState& input);
    // A press and its release in one frame: down now, up at the start of the next frame, so
    // that the button counts as held for the frame (a quick tap on a jump button jumps).
    void Tap(int64_t pointer, Vec2 position);
    void ReleaseTaps();
    void PointerDown(int64_t pointer, Vec2 position);
    void PointerUp(int64_t pointer, std::optional<Vec2> position);
    void ReleaseLostCaptures(const InputState& input);
    std::vector<UiNavigation::Candidate> NavigationCandidates() const;

    std::vector<Ref<Canvas>> _canvases;  // in registration order
    std::vector<Capture> _captures;
    struct PendingUp {
        int64_t Pointer;
        Vec2 Position;
    };
    std::vector<PendingUp> _tapReleases;  // the ups of last frame's taps
    UiNavigation _navigation;
    bool _overlayRegistered = false;
};

}  // namespace Engine
