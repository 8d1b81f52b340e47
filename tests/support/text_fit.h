#pragma once
// The texts that do not fit the box they are laid out in, each measured as wide and as tall as
// it is drawn: "Name \"words\"" for each.
#include <string>
#include <vector>

#include "engine/scene_object.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"

inline std::vector<std::string> TextsOutsideTheirBoxes(const std::vector<Engine::Text*>& texts) {
    std::vector<std::string> outside;
    for (const Engine::Text* text : texts) {
        const auto box = Engine::RectLayout::ScreenRectOf(text->Owner());
        const Engine::Vec2 size = text->PreferredSize();
        if (box && (size.x > box->Size.x + 1.0f || size.y > box->Size.y + 1.0f))
            outside.push_back(text->Owner().Name() + " \"" + text->GetText() + "\"");
    }
    return outside;
}

// Those of an open panel.
inline std::vector<std::string> TextsOutsideTheirBoxes(const Engine::SceneObject& root) {
    std::vector<Engine::Text*> texts;
    root.CollectComponents(texts, false);
    return TextsOutsideTheirBoxes(texts);
}
