#pragma once
// A list over a scene that shows a page of rows at a time: a title, the rows, a page line
// ("Page 2 of 3", or a text of its own when the list is empty), < and > to turn the page, and
// Close; Escape or the gamepad's B closes it too. The list asks its scene how many items there
// are each time a page shows, and has the scene fill each row shown with its item. Its buttons
// and the rows' take the keyboard and gamepad focus while it is open (game_ui/modal_panel.h).
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "game_ui/modal_panel.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor {

class ListPanel : public ModalPanel {
    SKIPMOOR_COMPONENT(ListPanel)
public:
    // Set by MakeListPanel: a page's rows, top to bottom, and the page line.
    std::vector<Engine::Ref<Engine::SceneObject>> Rows;
    Engine::Ref<Engine::Text> PageText;
    // Set by the scene: the page line of an empty list, how many items there are now, and what
    // a row shows for an item (the row's index on the page, the item's in the list).
    Engine::Message EmptyText;
    std::function<size_t()> CountItems;
    std::function<void(size_t row, size_t item)> FillRow;

    // Shows the page (the nearest there is), and opens the list if it was closed.
    void Show(int page);
    int Page() const { return _page; }
    int Pages() const;
    // The item a row of the page shows, if it shows one.
    std::optional<size_t> ItemAt(size_t row) const;

protected:
    void HandleKeys() override;

private:
    size_t _count = 0;
    int _page = 0;
};

namespace UiKit {

// How a list lays out its rows: their number, size, the offset of the first row's middle below
// the top of the list and the distance from one row to the next, and the rows' names (the
// prefix and the row's index: "Entry0").
struct ListRows {
    size_t Count = 5;
    Engine::Vec2 Size{1040.0f, 88.0f};
    float FirstOffset = 110.0f;
    float Pitch = 96.0f;
    std::string Name = "Entry";
};

// A closed list named name, titled, with its parts named name + "Title", "Page", "Previous",
// "Next" and "Close"; its rows are empty groups for the scene to fill with widgets.
ListPanel& MakeListPanel(Engine::SceneObject& parent, const std::string& name,
                         Engine::Message title, const Place& place, const ListRows& rows);

}  // namespace UiKit

}  // namespace Skipmoor
