// The "Community" scene as a designer would lay it out:
//
//   Camera
//   Community                CommunityScene: the catalogue's levels, asked for page by page
//   CommunityCanvas
//   ├── Backdrop             the park, over the whole screen
//   ├── Levels               ListPanel, open while the scene is: its rows, the page line, < >,
//   │   │                    and Close (back to the level select)
//   │   ├── Entry0..4        Name, Details (maker, time to beat, likes), Play, Like, Report
//   │   ├── Status           what the catalogue said last (a failure, a thank-you)
//   │   ├── SortButton       newest or most liked first
//   │   └── SearchButton     opens Search
//   └── Search               TextEntryPanel: the text a name or a maker holds
#include "community/community_scene.h"
#include "engine/graphics/camera.h"
#include "game_ui/kit_widgets.h"
#include "game_ui/list_panel.h"
#include "game_ui/ui_kit.h"
#include "scenes/scenes.h"

namespace Skipmoor {

namespace {

using namespace UiKit;
using Community::CommunityScene;

constexpr float ROW_BUTTON_FONT = 18.0f;
// Below the title and the order and search buttons, above the status line.
const ListRows ROWS{5, {1040.0f, 84.0f}, 160.0f, 88.0f, "Entry"};

CommunityScene::Row LevelRow(CommunityScene& scene, Engine::SceneObject& row, size_t index) {
    const std::string& name = row.Name();
    CommunityScene::Row parts;
    parts.Name = &Label(row, name + "Name", "", 24, {{0.0f, 0.5f}, {340, 18}, {640, 34}}, INK);
    parts.Details =
        &Label(row, name + "Details", "", 18, {{0.0f, 0.5f}, {340, -20}, {640, 30}}, INK);
    TextButton(row, name + "Play", Engine::Tr("Play"), {{0.0f, 0.5f}, {740, 0}, {110, 54}},
               Call(scene, [index](CommunityScene& s) { s.PlayButtonOnClick(index); }),
               ROW_BUTTON_FONT);
    TextButton(row, name + "Like", Engine::Tr("Like"), {{0.0f, 0.5f}, {855, 0}, {110, 54}},
               Call(scene, [index](CommunityScene& s) { s.LikeButtonOnClick(index); }),
               ROW_BUTTON_FONT);
    TextButton(row, name + "Report", Engine::Tr("Report"), {{0.0f, 0.5f}, {970, 0}, {110, 54}},
               Call(scene, [index](CommunityScene& s) { s.ReportButtonOnClick(index); }),
               ROW_BUTTON_FONT);
    return parts;
}

}  // namespace

void BuildCommunity(Engine::World& world) {
    world.CreateObject("Camera").AddComponent<Engine::Camera>().SetOrthographic(true);
    CommunityScene& scene = world.CreateObject("Community").AddComponent<CommunityScene>();
    Engine::SceneObject& canvas = Canvas(world, "CommunityCanvas");
    Backdrop(canvas, "Images/LevelStyle/Park/Background");

    ListPanel& list = MakeListPanel(canvas, "Levels", Engine::Tr("Community levels"),
                                    {CENTER, {0, 0}, {1100, 660}}, ROWS);
    scene.List = &list;
    for (size_t i = 0; i < list.Rows.size(); ++i)
        scene.Rows.push_back(LevelRow(scene, *list.Rows[i], i));
    Engine::SceneObject& panel = list.Owner();
    scene.Status = &Label(panel, "Status", "", 18, {BOTTOM, {0, 86}, {1000, 28}}, INK);
    Engine::Button& sort =
        TextButton(panel, "SortButton", "", {TOP_LEFT, {170, -96}, {220, 46}},
                   Call(scene, &CommunityScene::SortButtonOnClick), ROW_BUTTON_FONT);
    scene.SortCaption = CaptionOf(sort);
    TextButton(panel, "SearchButton", Engine::Tr("Search…"), {TOP_RIGHT, {-170, -96}, {220, 46}},
               Call(scene, &CommunityScene::SearchButtonOnClick), ROW_BUTTON_FONT);
    scene.SearchEntry = &MakeTextEntryPanel(canvas, "Search", {CENTER, {0, 40}, {760, 260}});
}

}  // namespace Skipmoor
