// The options screen as a designer would lay it out:
//
//   Options                  OptionsPanel; a dim over the whole screen keeps pointers from below
//   ├── OptionsBoard         the board, 1200 x 700, which fits every screen shape
//   │   ├── Heading          "Options"
//   │   ├── Tabs             one button a page: Sound, Controls, Touch, Assists
//   │   ├── SoundPage        the music and effects volumes
//   │   ├── ControlsPage     two keys and a pad button for each action; the pad's A and B
//   │   ├── TouchPage        the on-screen buttons' size, opacity and side; vibration
//   │   ├── AssistsPage      game speed, auto-run, early and late jumps; the exact timer, the
//   │   │                    ghost; the text size
//   │   ├── ResetButton      "Reset to defaults" (asks first)
//   │   └── BackButton       closes the screen
//   ├── OptionsReset         the question of the reset
//   └── KeyCapture           "Press the new key for Jump. Escape cancels."
#include "engine/audio/audio_clip.h"
#include "game_audio/audio_player.h"
#include "game_core/stored_keys.h"
#include "game_ui/fitted_text.h"
#include "game_ui/kit_widgets.h"
#include "game_ui/languages.h"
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
// The middle of the first row. The tabs, 56 high around 128, end at 156, and a row 50 high around
// 184 starts at 159.
constexpr float PAGE_TOP = 184.0f;  // below the heading and the tabs
constexpr Engine::Color DIM{0.05f, 0.04f, 0.08f, 0.6f};

// A range of 0 to 100 percent by 5 that reads and sets one audio group through AudioPlayer. It has
// no OnLetGo, which a caller can add to its copy.
OptionRows::Range Volume(Engine::AudioGroup group) {
    return {0,
            100,
            5,
            [group] { return AudioPlayer::VolumePercent(group); },
            [group](int percent) { AudioPlayer::SetVolumePercent(group, percent); },
            nullptr};
}

// The player's own language first, then each language by its own name.
void LanguageRow(OptionRows::Rows& rows) {
    // A caption's place is the number stored: 0 stands for the system's language and i + 1 for
    // entry i of LINES. Reordering LINES would therefore change what a stored choice means.
    std::vector<Engine::Message> captions{Engine::Tr("The system's language")};
    for (const Languages::Line& line : Languages::LINES) captions.emplace_back(line.Name);
    OptionRows::Choice(
        rows, "Language", Engine::Tr("Language"), std::move(captions),
        [] { return StoredKeys::ReadOption(StoredKeys::LANGUAGE); },
        [](int choice) {
            // Stored before it is applied, since ApplyStored takes no argument and has to find the
            // new choice in the store.
            StoredKeys::WriteOption(StoredKeys::LANGUAGE, choice);
            Languages::ApplyStored();
        });
}

void SoundPage(OptionRows::Rows& rows) {
    OptionRows::Slider(rows, "MusicVolume", Engine::Tr("Music volume"),
                       Volume(Engine::AudioGroup::Music));
    OptionRows::Range effects = Volume(Engine::AudioGroup::Sound);
    // Plays a coin at the new volume when a drag or a button press ends, rather than at each step
    // passed on the way. The clip is loaded as the page is built and kept by the lambda.
    effects.OnLetGo = [sample = Engine::AudioClip::Load("Sounds/Coin")] {
        AudioPlayer::Instance().PlaySfx(sample);
    };
    OptionRows::Slider(rows, "SoundVolume", Engine::Tr("Sound effects volume"), effects);
    LanguageRow(rows);
}

void ControlsPage(OptionRows::Rows& rows) {
    const Engine::Message heads[] = {Engine::Tr("Key"), Engine::Tr("Second key"),
                                     Engine::Tr("Pad button")};
    // The same middles as SLOT_X in the binding rows, so each heading stands over its column. The
    // two lists have to change together.
    const float xs[] = {-100.0f, 120.0f, 340.0f};
    for (size_t i = 0; i < 3; ++i)
        Label(rows.Page, std::string("Head") + std::to_string(i), heads[i], 22,
              {TOP, {xs[i], -rows.Y}, {200, 40}}, INK);
    // The headings take less room than a row, so Y moves by 44 here instead of the pitch of 58.
    // The rows below then run from 228 to 576, and one more would land at 634, on the Reset and
    // Back buttons.
    rows.Y += 44.0f;
    OptionRows::Binding(rows, Action::RunLeft, Engine::Tr("Run left"));
    OptionRows::Binding(rows, Action::RunRight, Engine::Tr("Run right"));
    OptionRows::Binding(rows, Action::Jump, Engine::Tr("Jump"));
    // Escape is fixed to pausing and going back: no choice here can take it away.
    OptionRows::Binding(rows, Action::Pause, Engine::Tr("Pause (and Escape)"));
    OptionRows::Binding(rows, Action::Confirm, Engine::Tr("Confirm"));
    OptionRows::Binding(rows, Action::Back, Engine::Tr("Go back (and Escape)"));
    // The setter ignores the number it gets: with two captions a press always means the other one,
    // so swapping the roles is enough. The caption is read back from the action map, not from a
    // stored index.
    OptionRows::Choice(
        rows, "PadRoles", Engine::Tr("Gamepad A and B"),
        {Engine::Tr("A confirms, B goes back"), Engine::Tr("B confirms, A goes back")},
        [] { return Options::PadRolesSwapped(Engine::Actions::Map()) ? 1 : 0; },
        [](int) { Options::SwapPadRoles(Engine::Actions::Map(), Engine::Settings::Store()); });
}

// Size is stored as the caption's index. Vibration is turned round on both ways through: a stored
// 0 reads as 1 and shows "On", and a press from there asks for 0 and stores 1.
void TouchPage(OptionRows::Rows& rows) {
    OptionRows::Choice(
        rows, "TouchSize", Engine::Tr("Button size"),
        {Engine::Tr("Small"), Engine::Tr("Medium"), Engine::Tr("Large")},
        [] { return StoredKeys::ReadOption(StoredKeys::TOUCH_SIZE); },
        [](int size) { StoredKeys::WriteOption(StoredKeys::TOUCH_SIZE, size); });
    // The range starts at 30, so the slider cannot make the buttons invisible.
    OptionRows::Slider(
        rows, "TouchOpacity", Engine::Tr("Button opacity"),
        {30, 100, 10, [] { return StoredKeys::ReadOption(StoredKeys::TOUCH_OPACITY); },
         [](int percent) { StoredKeys::WriteOption(StoredKeys::TOUCH_OPACITY, percent); },
         nullptr});
    OptionRows::Switch(rows, "LeftHanded", Engine::Tr("Left-handed layout"),
                       StoredKeys::TOUCH_LEFT_HANDED);
    // Stored as "off", so that an absent key means on.
    OptionRows::Choice(
        rows, "Vibration", Engine::Tr("Vibration"), {Engine::Tr("Off"), Engine::Tr("On")},
        [] { return 1 - StoredKeys::ReadOption(StoredKeys::VIBRATION_OFF); },
        [](int on) { StoredKeys::WriteOption(StoredKeys::VIBRATION_OFF, 1 - on); });
}

void AssistsPage(OptionRows::Rows& rows) {
    // Five speeds, from 60 to 100 percent; the slider can slow the game but not speed it up.
    OptionRows::Slider(
        rows, "GameSpeed", Engine::Tr("Game speed"),
        {60, 100, 10, [] { return StoredKeys::ReadOption(StoredKeys::GAME_SPEED); },
         [](int percent) { StoredKeys::WriteOption(StoredKeys::GAME_SPEED, percent); }, nullptr});
    OptionRows::Switch(rows, "AutoRun", Engine::Tr("Auto-run"), StoredKeys::AUTO_RUN);
    OptionRows::Switch(rows, "JumpBuffer", Engine::Tr("Early jump taken on landing"),
                       StoredKeys::JUMP_BUFFER);
    OptionRows::Switch(rows, "CoyoteTime", Engine::Tr("Late jump off a ledge"),
                       StoredKeys::COYOTE_TIME);
    OptionRows::Switch(rows, "ShowTimer", Engine::Tr("Exact time on the screen"),
                       StoredKeys::SHOW_TIMER);
    OptionRows::Switch(rows, "ShowGhost", Engine::Tr("Ghost of your best run"),
                       StoredKeys::SHOW_GHOST);
    // The store holds the percentage while the row works with an index: 125 reads as (125 - 100) /
    // 25 = 1, and index 2 is written as 100 + 25 * 2 = 150. A new caption has to keep to steps of
    // 25.
    OptionRows::Choice(
        rows, "TextScale", Engine::Tr("Text size"),
        {Engine::Tr("{percent} %").With("percent", 100),
         Engine::Tr("{percent} %").With("percent", 125),
         Engine::Tr("{percent} %").With("percent", 150)},
        [] { return (StoredKeys::ReadOption(StoredKeys::TEXT_SCALE) - 100) / 25; },
        [](int size) {
            // Stored first, because the call below takes the scale from the store.
            StoredKeys::WriteOption(StoredKeys::TEXT_SCALE, 100 + 25 * size);
            ApplyStoredTextScale();
        });
}

using PageBuilder = void (*)(OptionRows::Rows&);
// Tab holds the untranslated text, marked by TrLater because the table is a constant; BuildPages
// translates it with Tr when it makes the button.
struct PageLine {
    const char* Name;
    const char* Tab;
    PageBuilder Build;
};
// The order here is the order of the tabs from left to right, and an entry's index is what its tab
// passes to ShowPage.
constexpr PageLine PAGES[] = {{"SoundPage", Engine::TrLater("Sound"), SoundPage},
                              {"ControlsPage", Engine::TrLater("Controls"), ControlsPage},
                              {"TouchPage", Engine::TrLater("Touch"), TouchPage},
                              {"AssistsPage", Engine::TrLater("Assists"), AssistsPage}};

// Builds the panel that the binding rows open to ask for a key or button. The prompt starts empty,
// as its wording depends on the action asked for.
KeyCapturePanel& MakeKeyCapture(SceneObject& parent) {
    SceneObject& object = Panel(parent, "KeyCapture", {CENTER, {0, 0}, {760, 220}});
    KeyCapturePanel& capture = object.AddComponent<KeyCapturePanel>();
    capture.Prompt = &Label(object, "KeyCapturePrompt", "", 28, {TOP, {0, -80}, {660, 90}}, INK);
    TextButton(object, "KeyCaptureCancel", Engine::Tr("Cancel"), {BOTTOM, {0, 50}, {180, 52}},
               Call(capture, [](KeyCapturePanel& c) { c.Close(); }), 22);
    // Hidden until a binding row asks for a key or button.
    object.SetActive(false);
    return capture;
}

// Makes a page and its tab for each line of PAGES. Every page fills the board and has its own row
// cursor starting at PAGE_TOP, so the pages lie over one another and ShowPage chooses between
// them.
void BuildPages(SceneObject& board, OptionsPanel& options, KeyCapturePanel& capture) {
    // Centres the tabs: four of them, 220 wide with gaps of 20, start at -3 * 240 / 2 = -360 and
    // stand at -360, -120, 120 and 360.
    const float tabsX = -static_cast<float>(std::size(PAGES) - 1) * (TAB.x + 20) * 0.5f;
    for (size_t i = 0; i < std::size(PAGES); ++i) {
        SceneObject& page = Fill(board, PAGES[i].Name);
        OptionRows::Rows rows{page, options, capture, PAGE_TOP};
        PAGES[i].Build(rows);
        // The page and its tab are added in the same pass, so index i means the same page in both
        // lists and in the ShowPage call.
        options.Pages.emplace_back(page);
        options.Tabs.emplace_back(
            TextButton(board, std::string(PAGES[i].Name) + "Tab", Engine::Tr(PAGES[i].Tab),
                       {TOP, {tabsX + static_cast<float>(i) * (TAB.x + 20), -128}, TAB},
                       Call(options, [i](OptionsPanel& o) { o.ShowPage(i); }), 24));
    }
}

}  // namespace

namespace UiKit {

// Builds the whole screen under the canvas and returns it hidden, so the caller has to open it.
// Object names derived from the name argument, such as the board's, change with it, while those of
// the pages and buttons are fixed.
OptionsPanel& MakeOptionsPanel(SceneObject& canvas, const std::string& name) {
    SceneObject& root = Fill(canvas, name);
    root.AddComponent<Engine::ImageWidget>().SetColor(DIM);
    OptionsPanel& options = root.AddComponent<OptionsPanel>();
    SceneObject& board = Panel(root, name + "Board", {CENTER, {0, 0}, BOARD});
    Label(board, "Heading", Engine::Tr("Options"), 44, {TOP, {0, -72}, {600, 56}}, INK);
    // Made before the pages, because the binding rows take a reference to it as they are built. It
    // hangs from the root, not the board, so it belongs to no page.
    KeyCapturePanel& capture = MakeKeyCapture(root);
    BuildPages(board, options, capture);
    TextButton(board, "ResetButton", Engine::Tr("Reset to defaults"),
               {BOTTOM, {-200, 60}, {300, 56}}, Call(options, &OptionsPanel::AskReset), 24);
    TextButton(board, "BackButton", Engine::Tr("Back"), {BOTTOM, {200, 60}, {220, 56}},
               Call(options, [](OptionsPanel& o) { o.Close(); }), 24);
    options.ResetQuestion = &MakeConfirmPanel(root, name + "Reset", {CENTER, {0, 0}, {700, 240}});
    // Sound, language and text size also act outside this screen, so a reset has to apply them
    // anew; refreshing the rows would change just what the screen shows. A new option that needs
    // applying when it changes belongs here too.
    options.OnReset = [] {
        AudioPlayer::ApplyStored();
        Languages::ApplyStored();
        ApplyStoredTextScale();
    };
    // Done last, once all the parts are in place.
    root.SetActive(false);
    return options;
}

}  // namespace UiKit

}  // namespace Skipmoor
