#pragma once
// Every text the kit makes fits the box it is laid out in. A label is drawn at its designed size
// times the player's text scale (100, 125 or 150 % in the options), wrapped at its spaces into
// lines no wider than its box, and drawn smaller only as far as its lines need to fit the box.
// The fitting is the Text's fit (engine/ui/text.h), so the words are fitted again whenever they
// change (a new text, a new language); a FittedText widget placed before the Text on its object
// (as UiKit::Label does) has it fitted again, just before it is drawn, when the text scale or
// the box (a window of another shape) has changed. A change of the scale in the options so
// reaches every panel, menu, HUD and sign at once.
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/message.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace Skipmoor {

class FittedText : public Engine::Widget {
    SKIPMOOR_COMPONENT(FittedText)
public:
    // The designed size at 100 %, in reference pixels.
    float FontSize = 32.0f;
    // The outline's width as a share of the drawn size (0 for none).
    float OutlineShare = 0.0f;
    // A bound on the box, narrower or lower than the layout's (a caption's margin); 0 is none.
    Engine::Vec2 Limit;

    // The fitting of a label, added when it has none.
    static FittedText& Of(Engine::Text& label);
    // Shows a text on the label of this object, fitted from now on.
    void Show(Engine::Text& label, Engine::Message text);
    void AppendTo(Engine::DrawList& list, const Engine::WidgetFrame& frame) override;

private:
    // The words broken into lines at the largest size that fits; sets the label's size.
    std::string Lines(Engine::Text& label, const std::string& words);
    // The room the text has in a laid-out rectangle of reference pixels.
    Engine::Vec2 Bounded(Engine::Vec2 box) const;

    float _scale = 0.0f;  // the text scale of the last fitting
    Engine::Vec2 _box;    // the room it had, as last laid out or drawn
    bool _boxKnown = false;
};

namespace UiKit {

// The text scale chosen in the options, 1 to 1.5; kit texts follow it from the next frame.
float TextScale();
void SetTextScale(float scale);
// The scale as the options store it.
void ApplyStoredTextScale();

// A label's words as they were set, before any fitting broke them into lines.
std::string TextAsSet(const Engine::Text& label);

// The texts below root active now that are drawn larger than the box they are laid out in, each
// as its object's name and its text: the check that every text fits.
std::vector<std::string> TextsOutsideTheirBoxes(const Engine::SceneObject& root);
// The same of any texts.
std::vector<std::string> TextsOutsideTheirBoxes(const std::vector<Engine::Text*>& texts);

}  // namespace UiKit

}  // namespace Skipmoor
