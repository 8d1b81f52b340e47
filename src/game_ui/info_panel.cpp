/*
 * Shows a titled text with a single Close button. MakeInfoPanel builds the parts and leaves the
 * panel inactive; Show fills them in before opening it, and the button and the back key both close
 * it.
 */
#include "game_ui/info_panel.h"

#include "game_ui/kit_widgets.h"

namespace Skipmoor {

void InfoPanel::Show(const Engine::Message& title, const Engine::Message& body) {
    Title->SetText(title);
    Body->SetText(body);
    Open(CloseButton.Get());
}

void InfoPanel::HandleKeys() {
    if (TakeBack()) Close();
}

namespace UiKit {

InfoPanel& MakeInfoPanel(Engine::SceneObject& parent, const std::string& name, const Place& place,
                         float fontSize) {
    Engine::SceneObject& panel = Panel(parent, name, place);
    InfoPanel& info = panel.AddComponent<InfoPanel>();
    info.Title =
        &Label(panel, name + "Title", "", 28, {TOP, {0, -36}, {place.Size.x - 60, 40}}, INK);
    const Engine::Vec2 textSize{place.Size.x - 60, place.Size.y - 160};
    // The offset is to the middle of the text, hence the half height. In a panel 400 high the text
    // is 240 high and runs from 70 to 310 below the top, leaving 90 for the button.
    info.Body = &Label(panel, name + "Text", "", fontSize,
                       {TOP, {0, -70 - textSize.y * 0.5f}, textSize}, INK);
    info.Body->Align = Engine::TextAlign::Left;
    info.Body->Vertical = Engine::VerticalAlign::Top;
    info.CloseButton =
        &TextButton(panel, name + "Close", Engine::Tr("Close"), {BOTTOM, {0, 44}, {150, 52}},
                    Call(info, [](InfoPanel& i) { i.Close(); }));
    panel.SetActive(false);
    return info;
}

}  // namespace UiKit

}  // namespace Skipmoor
