#pragma once
// The rows of the options pages: a label on the left and its control on the right, placed one
// under the other. Each row adds a refresher to its panel that shows the choice as stored, and
// every change runs them all (a swap changes two rows, a reset every one).
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "game_core/game_actions.h"
#include "options/options_panel.h"

namespace Skipmoor::OptionRows {

// Where the next row goes: the page, its panel, and the row's middle below the page's top.
struct Rows {
    Engine::SceneObject& Page;
    OptionsPanel& Panel;
    KeyCapturePanel& Capture;
    float Y = 0.0f;
    float Next() { return Y += PITCH; }
    static constexpr float PITCH = 58.0f;
};

// A value from Lowest to Highest by Step, as "-", a bar that a pointer drags, "+" and the value
// ("80 %"). onLetGo runs when a drag or a "-" or "+" ends (the sample sound of the effects).
struct Range {
    int Lowest, Highest, Step;
    std::function<int()> Get;
    std::function<void(int)> Set;
    std::function<void()> OnLetGo;
};
void Slider(Rows& rows, const std::string& name, const Engine::Message& label, const Range& range);

// One of a few captions, the next one on each press.
void Choice(Rows& rows, const std::string& name, const Engine::Message& label,
            std::vector<Engine::Message> captions, const std::function<int()>& get,
            const std::function<void(int)>& set);
// A stored option of 0 or 1, shown "Off" or "On".
void Switch(Rows& rows, const std::string& name, const Engine::Message& label, const char* key);

// An action's two keys and pad button; pressing one asks for the new key or button.
void Binding(Rows& rows, Action action, const Engine::Message& label);

// Drags a slider's value while its bar is held, by the pointer's (or the first finger's) place
// along the bar.
class SliderDrag : public Engine::Component {
    SKIPMOOR_COMPONENT(SliderDrag)
public:
    Engine::Ref<Engine::Button> Bar;
    Range Values;
    std::function<void()> Changed;

    void Update() override;

private:
    bool _wasHeld = false;
};

}  // namespace Skipmoor::OptionRows
