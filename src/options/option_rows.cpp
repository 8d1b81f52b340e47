/*
 * Builds the slider, choice and switch rows on top of the kit widgets. A row keeps no copy of its
 * value: controls read it through a getter and change it through a setter, then refresh the panel,
 * whose refreshers read it again. Rows.Y is the shared cursor, and each row places its parts at
 * the current Y before calling Next. A dragged bar is handled by SliderDrag, frame by frame, while
 * "-" and "+" act on the press.
 */
#include "options/option_rows.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/key_names.h"
#include "engine/input.h"
#include "engine/util/settings_store.h"
#include "game_core/stored_keys.h"
#include "game_ui/kit_widgets.h"
#include "options/rebinding.h"

namespace Skipmoor::OptionRows {

namespace {

using namespace UiKit;
using Engine::SceneObject;

constexpr float LABEL_X = -500.0f;  // the left edge of the labels, from the page's middle
constexpr float LABEL_WIDTH = 400.0f;
constexpr float CONTROL_X = 120.0f;  // the middle of a row's control
constexpr float ROW_HEIGHT = 50.0f;
constexpr float BAR_WIDTH = 300.0f;
constexpr float CHOICE_WIDTH = 420.0f;
constexpr float FONT = 24.0f;

// The position is a middle, hence the added half width: a label 400 wide starting at -500 is
// placed at -300.
void RowLabel(Rows& rows, const std::string& name, const Engine::Message& text) {
    Engine::Text& label =
        Label(rows.Page, name + "Label", text, FONT,
              {TOP, {LABEL_X + LABEL_WIDTH * 0.5f, -rows.Y}, {LABEL_WIDTH, ROW_HEIGHT}}, INK);
    label.Align = Engine::TextAlign::Left;
}

// Every row's refresher runs after any change.
std::function<void()> RefreshAll(OptionsPanel& panel) {
    return Call(panel, [](OptionsPanel& p) { p.Refresh(); });
}

// A text button's caption, fitted to the button, set by a refresher.
void Caption(OptionsPanel& panel, Engine::Button& button, float width,
             std::function<Engine::Message()> text) {
    // The refresher holds a checked reference, so it skips a button that no longer exists.
    Engine::Ref<Engine::Button> ref(button);
    panel.Refreshers.push_back([ref, width, text = std::move(text)] {
        if (Engine::Text* caption = ref ? CaptionOf(*ref) : nullptr)
            SetFittedText(*caption, text(), FONT, width - 16.0f, ROW_HEIGHT - 4.0f);
    });
}

// Turns a place along the bar into the nearest step, counted from Lowest. With 30 to 100 by 10, a
// share of 0.5 gives 65, which is 3.5 steps, rounded to 4, so 70. The clamp matters when the span
// is not a whole number of steps: 0 to 100 by 40 would round up to 120 at the far end. Step must
// not be zero.
int Snap(const Range& range, float share) {
    const float value = range.Lowest + share * static_cast<float>(range.Highest - range.Lowest);
    const int steps = static_cast<int>(std::lround((value - range.Lowest) / range.Step));
    return std::clamp(range.Lowest + steps * range.Step, range.Lowest, range.Highest);
}

}  // namespace

void SliderDrag::Update() {
    if (!Bar) return;
    const bool held = Bar->IsHeld();
    if (held) {
        const Engine::InputState& input = Engine::Input::State();
        const Engine::Vec2 at =
            input.Touches.empty() ? input.Pointer : input.Touches.front().Position;
        // A bar without a screen rectangle or width is skipped, which also avoids dividing by
        // zero.
        if (auto rect = Engine::RectLayout::ScreenRectOf(Bar->Owner()); rect && rect->Size.x > 0) {
            const float share = std::clamp((at.x - rect->Min.x) / rect->Size.x, 0.0f, 1.0f);
            // The value is set when it reaches another step, so a finger held still does not write
            // it every frame.
            if (const int value = Snap(Values, share); value != Values.Get()) {
                Values.Set(value);
                if (Changed) Changed();
            }
        }
    }
    // Runs once, on the first update after the release, even if the drag left the value as it was.
    if (_wasHeld && !held && Values.OnLetGo) Values.OnLetGo();
    _wasHeld = held;
}

void Slider(Rows& rows, const std::string& name, const Engine::Message& label, const Range& range) {
    RowLabel(rows, name, label);
    const float y = -rows.Y;
    // Shared by both buttons. The clamp holds the value at its ends, so "+" at 100 of 100 sets 100
    // again and still runs OnLetGo. The range is copied in, since the caller's may be a temporary.
    auto step = [range, refresh = RefreshAll(rows.Panel)](int sign) {
        range.Set(std::clamp(range.Get() + sign * range.Step, range.Lowest, range.Highest));
        refresh();
        if (range.OnLetGo) range.OnLetGo();
    };
    TextButton(
        rows.Page, name + "Less", "-",
        {TOP, {CONTROL_X - BAR_WIDTH * 0.5f - 50, y}, {56, ROW_HEIGHT}}, [step] { step(-1); }, 30);
    TextButton(
        rows.Page, name + "More", "+",
        {TOP, {CONTROL_X + BAR_WIDTH * 0.5f + 50, y}, {56, ROW_HEIGHT}}, [step] { step(1); }, 30);
    SceneObject& bar = Group(rows.Page, name + "Bar", {TOP, {CONTROL_X, y}, {BAR_WIDTH, 24}});
    bar.AddComponent<Engine::ImageWidget>().SetColor({0.55f, 0.45f, 0.35f, 1.0f});
    Engine::Button& barButton = bar.AddComponent<Engine::Button>();
    barButton.Navigable = false;  // the keys use "-" and "+"
    barButton.HitPadding = {0, 14};
    SceneObject& fill = Group(bar, name + "Fill", {{0.0f, 0.5f}, {0, 0}, {0, 24}});
    fill.AddComponent<Engine::ImageWidget>().SetColor(GOLD);
    // The fill lies over the bar, so it must let presses through to the bar's button.
    fill.GetComponent<Engine::ImageWidget>()->BlocksPointers = false;
    Engine::Text& value =
        Label(rows.Page, name + "Value", "", FONT,
              {TOP, {CONTROL_X + BAR_WIDTH * 0.5f + 150, y}, {120, ROW_HEIGHT}}, INK);
    SliderDrag& drag = bar.AddComponent<SliderDrag>();
    drag.Bar = &barButton;
    drag.Values = range;
    drag.Changed = RefreshAll(rows.Panel);
    Engine::Ref<Engine::Text> valueRef(value);
    Engine::Ref<Engine::RectLayout> fillRef(*fill.GetComponent<Engine::RectLayout>());
    rows.Panel.Refreshers.push_back([range, valueRef, fillRef] {
        const int now = range.Get();
        if (valueRef) valueRef->SetText(Engine::Tr("{percent} %").With("percent", now));
        // Highest must be greater than Lowest, or this divides by zero. The fill is placed by its
        // middle, so moving it by half its width keeps its left edge still: 80 of 0 to 100 gives a
        // width of 240 with the middle at 120.
        const float share = static_cast<float>(now - range.Lowest) /
                            static_cast<float>(range.Highest - range.Lowest);
        if (fillRef)
            fillRef->Place({0.0f, 0.5f}, {BAR_WIDTH * share * 0.5f, 0}, {BAR_WIDTH * share, 24});
    });
    rows.Next();
}

// The value is an index into captions, which must not be empty: the press takes a remainder by
// their count, and the caption clamps to the last one.
void Choice(Rows& rows, const std::string& name, const Engine::Message& label,
            std::vector<Engine::Message> captions, const std::function<int()>& get,
            const std::function<void(int)>& set) {
    RowLabel(rows, name, label);
    const auto count = static_cast<int>(captions.size());
    // The remainder wraps round, so with three captions a press at 2 sets 0.
    Engine::Button& button = TextButton(
        rows.Page, name + "Button", "", {TOP, {CONTROL_X, -rows.Y}, {CHOICE_WIDTH, ROW_HEIGHT}},
        [get, set, count, refresh = RefreshAll(rows.Panel)] {
            set((get() + 1) % count);
            refresh();
        },
        FONT);
    // The clamp shows the nearest caption for a stored value out of range, where at() would throw.
    // The captions are moved in here, so their count had to be taken earlier.
    Caption(rows.Panel, button, CHOICE_WIDTH, [captions = std::move(captions), get] {
        return captions.at(
            static_cast<size_t>(std::clamp(get(), 0, static_cast<int>(captions.size()) - 1)));
    });
    rows.Next();
}

// The lambdas keep the key as a pointer, so the string must outlive the row.
void Switch(Rows& rows, const std::string& name, const Engine::Message& label, const char* key) {
    Choice(
        rows, name, label, {Engine::Tr("Off"), Engine::Tr("On")},
        [key] { return StoredKeys::ReadOption(key); },
        [key](int value) { StoredKeys::WriteOption(key, value); });
}

}  // namespace Skipmoor::OptionRows
