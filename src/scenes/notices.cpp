// The notice line over every scene, made once and kept across scene changes:
//
//   Notices            canvas over everything else; NoticePanel
//   └── SafeArea
//       └── Message    one line of light outlined text along the top edge, above the HUD,
//                      hidden between notices
#include "scenes/notices.h"

#include "engine/world.h"
#include "game_ui/notice_panel.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor {

namespace {
// Over the scenes' own canvases and the pause menu.
constexpr int NOTICE_ORDER = 100;
}  // namespace

void EnsureNotices(Engine::World& world) {
    if (world.FindObjectOfType<NoticePanel>()) return;
    // Kept across scenes before its components come, so that they start in the scene they stay
    // in rather than with the scene being built.
    Engine::SceneObject& canvas = world.CreateObject("Notices");
    world.KeepAcrossScenes(canvas);
    UiKit::AddCanvas(canvas, NOTICE_ORDER);
    Engine::SceneObject& area = UiKit::SafeArea(canvas, "SafeArea");
    Engine::Text& message =
        UiKit::Label(area, "Message", "", 22.0f, {UiKit::TOP, {0.0f, -16.0f}, {1100.0f, 30.0f}});
    canvas.AddComponent<NoticePanel>().Message = message;
}

}  // namespace Skipmoor
