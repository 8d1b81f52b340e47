#pragma once
// The editor's interface pieces: panels, labels and buttons with a caption or a picture, placed
// by an anchor of their parent, an offset of their middle and a size in reference pixels
// (1280 x 720, y up). None of them takes the keyboard focus until the editor hands it to them
// (level_editor_focus.cpp): on the grid the arrows move the cursor.
#include <functional>
#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Skipmoor::Editor::Widgets {

struct Place {
    Engine::Vec2 Anchor{0.5f, 0.5f};
    Engine::Vec2 Offset;
    Engine::Vec2 Size{100.0f, 100.0f};
};

inline constexpr Engine::Color INK{0.23f, 0.16f, 0.11f, 1.0f};
inline constexpr Engine::Color CREAM{1.0f, 0.97f, 0.88f, 1.0f};
inline constexpr Engine::Color SELECTED{1.0f, 0.82f, 0.25f, 1.0f};

Engine::SceneObject& Group(Engine::SceneObject& parent, const std::string& name,
                           const Place& place);
// A panel's background that keeps pointers from what lies below.
Engine::SceneObject& Panel(Engine::SceneObject& parent, const std::string& name,
                           const Place& place);
Engine::Text& Label(Engine::SceneObject& parent, const std::string& name, const std::string& text,
                    float fontSize, const Place& place, Engine::Color color = CREAM);
Engine::Button& TextButton(Engine::SceneObject& parent, const std::string& name,
                           const std::string& caption, const Place& place,
                           std::function<void()> onClick, float fontSize = 20.0f);
Engine::Button& PictureButton(Engine::SceneObject& parent, const std::string& name,
                              Engine::SpritePtr picture, const Place& place,
                              std::function<void()> onClick);
// The caption of a TextButton.
Engine::Text* CaptionOf(Engine::Button& button);
// Tints a button's background to show that it is the one chosen.
void ShowSelected(Engine::Button& button, bool selected);

}  // namespace Skipmoor::Editor::Widgets
