// The options screen as a designer would lay it out:
//
//   Options                  OptionsPanel; a dim over the whole screen keeps pointers from below
//   ├── OptionsBoard         the board, 1200 x 700, which fits every screen shape
//   │   ├── Heading          "Options"
//   │   ├── Tabs             one button a page: Sound, Controls, Touch, Assists
//   │   ├── SoundPage        the music and effects volumes
//   │   ├── ControlsPage     two keys and a pad button for each action; the pad's A and B
//   │   ├── TouchPage        the on-screen buttons' size, opacity and side; vibration
//   │   ├── AssistsPage      game speed, auto-run, early and late jumps; the exact timer
//   │   ├── ResetButton      "Reset to defaults" (asks first)
//   │   └── BackButton       closes the screen
//   ├── OptionsReset         the question of the reset
//   └── KeyCapture           "Press the new key for Jump. Escape cancels."
#include "engine/audio/audio_clip.h"
#include "game_audio/audio_player.h"
#include "game_core/stored_keys.h"
#include "game_ui/kit_widgets.h"
#include "options/option_rows.h"
#include "options/options_panel.h"
#include "options/rebinding.h"

namespace Skipmoor {

namespace {

using namespace UiKit;
using Engine::SceneObject;
using Engine::Vec2;

constexpr Vec2 BOARD{1200, 700};
constexpr Vec2 TAB{220, 56};
constexpr float PAGE_TOP = 184.0f;  // below the heading and the tabs
constexpr Engine::Color DIM{0.05f, 0.04f, 0.08f, 0.6f};

OptionRows::Range Volume(Engine::AudioGroup group) {
    return {0,
            100,
            5,
            [group] { return AudioPlayer::VolumePercent(group); },
            [group](int percent) { AudioPlayer::SetVolumePercent(group, percent); },
            nullptr};
}

void SoundPage(OptionRows::Rows& rows) {
    OptionRows::Slider(rows, "MusicVolume", "Music volume", Volume(Engine::AudioGroup::Music));
    OptionRows::Range effects = Volume(Engine::AudioGroup::Sound);
    effects.OnLetGo = [sample = Engine::AudioClip::Load("Sounds/Coin")] {
        AudioPlayer::Instance().PlaySfx(sample);
    };
    OptionRows::Slider(rows, "SoundVolume", "Sound effects volume", effects);
}

void ControlsPage(OptionRows::Rows& rows) {
    const char* heads[] = {"Key", "Second key", "Pad button"};
    const float xs[] = {-100.0f, 120.0f, 340.0f};
    for (size_t i = 0; i < 3; ++i)
        Label(rows.Page, std::string("Head") + std::to_string(i), heads[i], 22,
              {TOP, {xs[i], -rows.Y}, {200, 40}}, INK);
    rows.Y += 44.0f;
    OptionRows::Binding(rows, Action::RunLeft, "Run left");
    OptionRows::Binding(rows, Action::RunRight, "Run right");
    OptionRows::Binding(rows, Action::Jump, "Jump");
    // Escape is fixed to pausing and going back: no choice here can take it away.
    OptionRows::Binding(rows, Action::Pause, "Pause (and Escape)");
    OptionRows::Binding(rows, Action::Confirm, "Confirm");
    OptionRows::Binding(rows, Action::Back, "Go back (and Escape)");
    OptionRows::Choice(
        rows, "PadRoles", "Gamepad A and B", {"A confirms, B goes back", "B confirms, A goes back"},
        [] { return Options::PadRolesSwapped(Engine::Actions::Map()) ? 1 : 0; },
        [](int) { Options::SwapPadRoles(Engine::Actions::Map(), Engine::Settings::Store()); });
}

void TouchPage(OptionRows::Rows& rows) {
    OptionRows::Choice(
        rows, "TouchSize", "Button size", {"Small", "Medium", "Large"},
        [] { return StoredKeys::ReadOption(StoredKeys::TOUCH_SIZE); },
        [](int size) { StoredKeys::WriteOption(StoredKeys::TOUCH_SIZE, size); });
    OptionRows::Slider(
        rows, "TouchOpacity", "Button opacity",
        {30, 100, 10, [] { return StoredKeys::ReadOption(StoredKeys::TOUCH_OPACITY); },
         [](int percent) { StoredKeys::WriteOption(StoredKeys::TOUCH_OPACITY, percent); },
         nullptr});
    OptionRows::Switch(rows, "LeftHanded", "Left-handed layout", StoredKeys::TOUCH_LEFT_HANDED);
    // Stored as "off", so that an absent key means on.
    OptionRows::Choice(
        rows, "Vibration", "Vibration", {"Off", "On"},
        [] { return 1 - StoredKeys::ReadOption(StoredKeys::VIBRATION_OFF); },
        [](int on) { StoredKeys::WriteOption(StoredKeys::VIBRATION_OFF, 1 - on); });
}

void AssistsPage(OptionRows::Rows& rows) {
    OptionRows::Slider(
        rows, "GameSpeed", "Game speed",
        {60, 100, 10, [] { return StoredKeys::ReadOption(StoredKeys::GAME_SPEED); },
         [](int percent) { StoredKeys::WriteOption(StoredKeys::GAME_SPEED, percent); }, nullptr});
    OptionRows::Switch(rows, "AutoRun", "Auto-run", StoredKeys::AUTO_RUN);
    OptionRows::Switch(rows, "JumpBuffer", "Early jump taken on landing", StoredKeys::JUMP_BUFFER);
    OptionRows::Switch(rows, "CoyoteTime", "Late jump off a ledge", StoredKeys::COYOTE_TIME);
    OptionRows::Switch(rows, "ShowTimer", "Exact time on the screen", StoredKeys::SHOW_TIMER);
}

using PageBuilder = void (*)(OptionRows::Rows&);
struct PageLine {
    const char* Name;
    const char* Tab;
    PageBuilder Build;
};
constexpr PageLine PAGES[] = {{"SoundPage", "Sound", SoundPage},
                              {"ControlsPage", "Controls", ControlsPage},
                              {"TouchPage", "Touch", TouchPage},
                              {"AssistsPage", "Assists", AssistsPage}};

KeyCapturePanel& MakeKeyCapture(SceneObject& parent) {
    SceneObject& object = Panel(parent, "KeyCapture", {CENTER, {0, 0}, {760, 220}});
    KeyCapturePanel& capture = object.AddComponent<KeyCapturePanel>();
    capture.Prompt = &Label(object, "KeyCapturePrompt", "", 28, {TOP, {0, -80}, {660, 90}}, INK);
    TextButton(object, "KeyCaptureCancel", "Cancel", {BOTTOM, {0, 50}, {180, 52}},
               Call(capture, [](KeyCapturePanel& c) { c.Close(); }), 22);
    object.SetActive(false);
    return capture;
}

void BuildPages(SceneObject& board, OptionsPanel& options, KeyCapturePanel& capture) {
    const float tabsX = -static_cast<float>(std::size(PAGES) - 1) * (TAB.x + 20) * 0.5f;
    for (size_t i = 0; i < std::size(PAGES); ++i) {
        SceneObject& page = Fill(board, PAGES[i].Name);
        OptionRows::Rows rows{page, options, capture, PAGE_TOP};
        PAGES[i].Build(rows);
        options.Pages.emplace_back(page);
        options.Tabs.emplace_back(
            TextButton(board, std::string(PAGES[i].Name) + "Tab", PAGES[i].Tab,
                       {TOP, {tabsX + static_cast<float>(i) * (TAB.x + 20), -128}, TAB},
                       Call(options, [i](OptionsPanel& o) { o.ShowPage(i); }), 24));
    }
}

}  // namespace

namespace UiKit {

OptionsPanel& MakeOptionsPanel(SceneObject& canvas, const std::string& name) {
    SceneObject& root = Fill(canvas, name);
    root.AddComponent<Engine::ImageWidget>().SetColor(DIM);
    OptionsPanel& options = root.AddComponent<OptionsPanel>();
    SceneObject& board = Panel(root, name + "Board", {CENTER, {0, 0}, BOARD});
    Label(board, "Heading", "Options", 44, {TOP, {0, -72}, {600, 56}}, INK);
    KeyCapturePanel& capture = MakeKeyCapture(root);
    BuildPages(board, options, capture);
    TextButton(board, "ResetButton", "Reset to defaults", {BOTTOM, {-200, 60}, {300, 56}},
               Call(options, &OptionsPanel::AskReset), 24);
    TextButton(board, "BackButton", "Back", {BOTTOM, {200, 60}, {220, 56}},
               Call(options, [](OptionsPanel& o) { o.Close(); }), 24);
    options.ResetQuestion = &MakeConfirmPanel(root, name + "Reset", {CENTER, {0, 0}, {700, 240}});
    options.OnReset = [] { AudioPlayer::ApplyStored(); };
    root.SetActive(false);
    return options;
}

}  // namespace UiKit

}  // namespace Skipmoor
