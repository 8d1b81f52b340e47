#pragma once
// The editor's own interface pieces on top of the shared kit (ui/ui_kit.h): panels and buttons
// with a caption or a picture. None of the buttons takes the keyboard focus until the editor
// hands it to them (level_editor_focus.cpp): on the grid the arrows move the cursor.
#include <functional>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor::Editor::Widgets {

// A panel's background that keeps pointers from what lies below.
Engine::SceneObject& Panel(Engine::SceneObject& parent, const std::string& name,
                           const UiKit::Place& place);
Engine::Button& TextButton(Engine::SceneObject& parent, const std::string& name,
                           const std::string& caption, const UiKit::Place& place,
                           std::function<void()> onClick, float fontSize = 20.0f);
Engine::Button& PictureButton(Engine::SceneObject& parent, const std::string& name,
                              Engine::SpritePtr picture, const UiKit::Place& place,
                              std::function<void()> onClick);
// The caption of a TextButton.
Engine::Text* CaptionOf(Engine::Button& button);
// Sets a label's text at fontSize when it fits the width on one line; a longer text breaks at the
// space nearest its middle into two lines, drawn smaller if those are still too wide.
void SetFittedText(Engine::Text& label, const std::string& text, float fontSize, float width);
// Tints a button's background to show that it is the one chosen.
void ShowSelected(Engine::Button& button, bool selected);

}  // namespace Skipmoor::Editor::Widgets
