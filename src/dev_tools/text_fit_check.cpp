/*
 * On the check key, goes through the world's root canvases, counts their texts and gathers those
 * that overflow, then logs the total followed by one line for each.
 */
#include "dev_tools/text_fit_check.h"

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "engine/world.h"
#include "game_core/game_actions.h"
#include "game_ui/fitted_text.h"

void TextFitCheck::Update() {
    if (!Skipmoor::Controls::Down(Skipmoor::Action::CheckTexts)) return;
    size_t shown = 0;
    std::vector<std::string> outside;
    for (Engine::Canvas* canvas : Engine::World::Current().FindObjectsOfType<Engine::Canvas>()) {
        // Starting from the roots alone keeps texts on a canvas nested in another from being
        // counted and named twice.
        if (!canvas->IsRoot()) continue;
        std::vector<Engine::Text*> texts;
        canvas->Owner().CollectComponents(texts, false);
        shown += texts.size();
        for (std::string& text : Skipmoor::UiKit::TextsOutsideTheirBoxes(canvas->Owner()))
            outside.push_back(std::move(text));
    }
    // Logged even when nothing is outside, so a reader can tell a clean result from a check that
    // never ran.
    Engine::Log::Info("Text check: " + std::to_string(shown) + " texts shown, " +
                      std::to_string(outside.size()) + " outside their boxes");
    for (const std::string& text : outside) Engine::Log::Info("Text outside its box: " + text);
}
