/*
 * Pages through a list whose items belong to the scene: this code keeps only a count and a page
 * number, and works out from them which item each row stands for. Show is the one path for
 * opening, turning a page and refreshing; it recounts, clamps the page, then fills the rows
 * through the scene's callbacks. The callbacks have to be set before the first Show to have an
 * effect.
 */
#include "game_ui/list_panel.h"

#include <algorithm>

#include "game_ui/kit_widgets.h"

namespace Skipmoor {

int ListPanel::Pages() const {
    // At least 1, so that a list without rows does not divide by zero.
    const size_t perPage = std::max<size_t>(1, Rows.size());
    // Rounds up: 11 items on 5 rows give (11 + 4) / 5 = 3 pages. An empty list still has one page.
    return std::max(1, static_cast<int>((_count + perPage - 1) / perPage));
}

std::optional<size_t> ListPanel::ItemAt(size_t row) const {
    // On page index 2 with 5 rows, row 1 shows item 2 * 5 + 1 = 11.
    const size_t item = static_cast<size_t>(_page) * Rows.size() + row;
    if (row >= Rows.size() || item >= _count) return std::nullopt;
    return item;
}

void ListPanel::Show(int page) {
    _count = CountItems ? CountItems() : 0;
    // Needs the new count, since Pages divides it. The clamp lets the < and > buttons ask for a
    // page past either end, and brings the list back to its last page when items have gone.
    _page = std::clamp(page, 0, Pages() - 1);
    for (size_t row = 0; row < Rows.size(); ++row) {
        const std::optional<size_t> item = ItemAt(row);
        Rows[row]->SetActive(item.has_value());
        if (item && FillRow) FillRow(row, *item);
    }
    PageText->SetText(
        _count == 0
            ? EmptyText
            : Engine::Tr("Page {page} of {pages}").With("page", _page + 1).With("pages", Pages()));
    // Does nothing on an open list, so turning a page keeps the focus remembered from the opening.
    Open(nullptr);
}

void ListPanel::HandleKeys() {
    if (TakeBack()) Close();
}

namespace UiKit {

ListPanel& MakeListPanel(Engine::SceneObject& parent, const std::string& name,
                         Engine::Message title, const Place& place, const ListRows& rows) {
    Engine::SceneObject& panel = Panel(parent, name, place);
    ListPanel& list = panel.AddComponent<ListPanel>();
    Label(panel, name + "Title", std::move(title), 30, {TOP, {0, -36}, {600, 44}}, INK);
    for (size_t i = 0; i < rows.Count; ++i) {
        // Offsets go down from the top: with the default layout row 2 lies at -110 - 96 * 2 =
        // -302.
        const float y = -rows.FirstOffset - rows.Pitch * static_cast<float>(i);
        list.Rows.emplace_back(
            Group(panel, rows.Name + std::to_string(i), {TOP, {0, y}, rows.Size}));
    }
    list.PageText = &Label(panel, name + "Page", "", 20, {BOTTOM, {0, 40}, {300, 40}}, INK);
    TextButton(panel, name + "Previous", "<", {BOTTOM, {-220, 40}, {70, 50}},
               Call(list, [](ListPanel& l) { l.Show(l.Page() - 1); }));
    TextButton(panel, name + "Next", ">", {BOTTOM, {220, 40}, {70, 50}},
               Call(list, [](ListPanel& l) { l.Show(l.Page() + 1); }));
    TextButton(panel, name + "Close", Engine::Tr("Close"), {BOTTOM_RIGHT, {-90, 40}, {140, 50}},
               Call(list, &ListPanel::Close));
    panel.SetActive(false);
    return list;
}

}  // namespace UiKit

}  // namespace Skipmoor
