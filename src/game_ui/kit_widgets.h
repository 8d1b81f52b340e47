#pragma once
// The kit's panels and framed buttons (game_ui/ui_kit.h places them): a panel's background, and
// buttons with a caption or a picture on a cream frame. None of the buttons takes the keyboard
// focus until the scene or an open panel hands it to them (Button::Navigable): on the level
// editor's grid the arrows move the cursor.
#include <functional>
#include <limits>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor::UiKit {

// A panel's background that keeps pointers from what lies below.
Engine::SceneObject& Panel(Engine::SceneObject& parent, const std::string& name,
                           const Place& place);
Engine::Button& TextButton(Engine::SceneObject& parent, const std::string& name,
                           Engine::Message caption, const Place& place,
                           std::function<void()> onClick, float fontSize = 20.0f);
// A picture inside a button's frame; the picture is part of the button for the pointer.
Engine::Button& FramedPictureButton(Engine::SceneObject& parent, const std::string& name,
                                    Engine::SpritePtr picture, const Place& place,
                                    std::function<void()> onClick);
// The caption of a TextButton.
Engine::Text* CaptionOf(Engine::Button& button);
// Sets a label's text at fontSize (times the text scale) fitted to its box, no wider than width
// and no taller than height (game_ui/fitted_text.h); fitted again whenever the language changes.
void SetFittedText(Engine::Text& label, Engine::Message text, float fontSize, float width,
                   float height = std::numeric_limits<float>::infinity());
// The same within a box narrower or lower than the label's own (0 leaves a side as laid out).
void SetWrappedText(Engine::Text& label, Engine::Message text, float fontSize, Engine::Vec2 box);
// Tints a button's background to show that it is the one chosen.
void ShowSelected(Engine::Button& button, bool selected);

}  // namespace Skipmoor::UiKit
