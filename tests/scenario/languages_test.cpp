// Every text of the title, the options screen, the level select, the pause menu, the level
// editor and the shared-level page inside its box in every language, the pseudo-language 30 %
// longer than English among them, at the screen shapes of a desktop, a phone held sideways and a
// phone held upright. Each scene is opened once a shape and the language switched under it, as
// Options does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/render_service.h"
#include "engine/lang/lang_fixture.h"
#include "engine/lang/language.h"
#include "engine/ui/text.h"
#include "flow/session.h"
#include "game_ui/languages.h"
#include "gameplay/level_handler_scene.h"
#include "support/game_harness.h"
#include "support/key_called.h"
#include "support/text_fit.h"

using namespace Skipmoor;

namespace {

struct LanguagesTest : ::testing::Test {
    ~LanguagesTest() override { Engine::Language::Use("en"); }

    // Each language in turn, then the pseudo-language; what does not fit, by language.
    std::vector<std::string> Outside(const std::string& where) {
        std::vector<std::string> outside;
        auto check = [&](const std::string& code) {
            game.Frames(1);
            for (const std::string& text :
                 TextsOutsideTheirBoxes(game.World().FindObjectsOfType<Engine::Text>()))
                outside.emplace_back(where).append(", ").append(code).append(": ").append(text);
        };
        for (const Languages::Line& line : Languages::LINES) {
            EXPECT_TRUE(Engine::Language::Use(line.Code)) << line.Code;
            check(line.Code);
        }
        Engine::Language::UseCatalogue(
            "qps", Engine::Catalogue::FromMo(Engine::Testing::FixtureBytes(SKIPMOOR_PSEUDO_MO)));
        check("qps");
        return outside;
    }

    GameHarness game;
};

TEST_F(LanguagesTest, EveryTextFitsItsBoxInEveryLanguageAtEveryScreenShape) {
    auto* renderer = game.World().GetService<Engine::HeadlessRenderService>();
    ASSERT_NE(renderer, nullptr);
    for (const Engine::Viewport shape :
         {Engine::Viewport{1280, 720}, Engine::Viewport{2400, 1080}, Engine::Viewport{720, 1280}}) {
        renderer->SetOutputViewport(shape);
        const std::string at =
            std::to_string(shape.WindowWidth) + "x" + std::to_string(shape.WindowHeight);
        std::vector<std::string> outside;
        game.Open("Title");
        auto add = [&outside](std::vector<std::string> more) {
            outside.insert(outside.end(), more.begin(), more.end());
        };
        add(Outside(at + " title"));
        game.Click("OptionsButton");
        for (const char* tab :
             {"SoundPageTab", "ControlsPageTab", "TouchPageTab", "AssistsPageTab"}) {
            game.Click(tab);
            add(Outside(at + " " + tab));
        }
        game.Open("LevelSelect");
        add(Outside(at + " level select"));
        Session::Instance().PlayLevel(1);
        game.Open("LevelHandler");
        game.Frames(240);
        game.Tap(KeyCalled("Escape"));
        add(Outside(at + " pause menu"));
        game.Open("LevelEditor");
        add(Outside(at + " level editor"));
        game.Open("SharedLevel");  // with no level given: its message
        add(Outside(at + " shared level"));
        std::string lines;
        for (const std::string& text : outside) lines += "\n  " + text;
        EXPECT_TRUE(outside.empty()) << outside.size() << " texts outside their boxes:" << lines;
    }
}

}  // namespace
