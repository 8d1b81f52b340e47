// The notice line over every scene, made once and kept across scene changes:
//
//   Notices            canvas over everything else; NoticePanel
//   └── SafeArea
//       └── Message    one line of light outlined text at the top, hidden between notices
#include "content/notices.h"

#include "content/ui_kit.h"
#include "platform/world.h"
#include "ui/notice_panel.h"

namespace Skipmoor {

namespace {
// Over the scenes' own canvases and the pause menu.
constexpr int NOTICE_ORDER = 100;
}  // namespace

void EnsureNotices(Engine::World& world) {
    if (world.FindObjectOfType<NoticePanel>()) return;
    Engine::SceneObject& canvas = UiKit::Canvas(world, "Notices", NOTICE_ORDER);
    world.KeepAcrossScenes(canvas);
    Engine::SceneObject& area = UiKit::SafeArea(canvas, "SafeArea");
    Engine::Text& message =
        UiKit::Label(area, "Message", "", 26.0f, {UiKit::TOP, {0.0f, -96.0f}, {1100.0f, 40.0f}});
    canvas.AddComponent<NoticePanel>().Message = message;
}

}  // namespace Skipmoor
