#pragma once
// Small builders for the interface of the menus and the level editor: a canvas, and pictures,
// texts and buttons placed by an anchor of their parent, an offset and a size in reference pixels
// (1280 x 720, y up).
#include <functional>
#include <string>
#include <utility>

#include "engine/graphics/sprite.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace Skipmoor::UiKit {

// Anchors of a parent rectangle.
inline constexpr Engine::Vec2 CENTER{0.5f, 0.5f};
inline constexpr Engine::Vec2 TOP_LEFT{0.0f, 1.0f};
inline constexpr Engine::Vec2 TOP_RIGHT{1.0f, 1.0f};
inline constexpr Engine::Vec2 TOP{0.5f, 1.0f};
inline constexpr Engine::Vec2 BOTTOM{0.5f, 0.0f};
inline constexpr Engine::Vec2 BOTTOM_LEFT{0.0f, 0.0f};
inline constexpr Engine::Vec2 BOTTOM_RIGHT{1.0f, 0.0f};

// The palette of the interface.
inline constexpr Engine::Color INK{0.23f, 0.16f, 0.11f, 1.0f};   // dark brown text on panels
inline constexpr Engine::Color CREAM{1.0f, 0.97f, 0.88f, 1.0f};  // light text over the game
inline constexpr Engine::Color GOLD{1.0f, 0.82f, 0.25f, 1.0f};

struct Place {
    Engine::Vec2 Anchor = CENTER;
    Engine::Vec2 Offset;
    Engine::Vec2 Size{100.0f, 100.0f};
};

// A root object with a canvas over the whole screen; its panels keep their designed size on
// every screen shape and its edges follow the screen's.
Engine::SceneObject& Canvas(Engine::World& world, const std::string& name, int sortingOrder = 0);
// The same canvas on an object that exists already (one kept across scenes, for example).
Engine::Canvas& AddCanvas(Engine::SceneObject& object, int sortingOrder = 0);
// An object over the part of its parent clear of notches and rounded corners.
Engine::SceneObject& SafeArea(Engine::SceneObject& parent, const std::string& name);
// An empty object laid out at a place (a container of other widgets).
Engine::SceneObject& Group(Engine::SceneObject& parent, const std::string& name,
                           const Place& place);
// An object stretched over its parent with a margin.
Engine::SceneObject& Fill(Engine::SceneObject& parent, const std::string& name,
                          float margin = 0.0f);
// A picture over the whole of its parent, cut to the parent's shape rather than stretched.
Engine::ImageWidget& Backdrop(Engine::SceneObject& parent, const char* sprite);
Engine::ImageWidget& Picture(Engine::SceneObject& parent, const std::string& name,
                             const char* sprite, const Place& place);
// Light text with a dark outline, readable over the game.
Engine::Text& Label(Engine::SceneObject& parent, const std::string& name, Engine::Message text,
                    float fontSize, const Place& place, Engine::Color color = CREAM);
// A picture button; the click calls onClick.
Engine::Button& PictureButton(Engine::SceneObject& parent, const std::string& name,
                              const char* sprite, const Place& place,
                              std::function<void()> onClick);

// An action that calls a component's handler (a member function of it, or a function taking it
// and the action's arguments) while the component lives; it does nothing once the component is
// gone.
template <class T, class F>
auto Call(T& target, F handler) {
    Engine::Ref<T> ref(target);
    return [ref, handler](auto&&... args) {
        if (T* alive = ref.Get())
            std::invoke(handler, *alive, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace Skipmoor::UiKit
