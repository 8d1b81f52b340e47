#pragma once
// The small notice over the game: a toast (game_ui/toast.h) along the top of the screen that
// shows whenever a PlayerNotice is posted. It also watches the settings store and says so when
// progress stops being saved (another running game holds the data folder, or a write failed).
#include "game_ui/toast.h"

namespace Skipmoor {

class NoticePanel : public Toast {
    SKIPMOOR_COMPONENT(NoticePanel)
public:
    static constexpr const char* READ_ONLY_TEXT =
        "Skipmoor is already open: progress made here is not saved";
    static constexpr const char* UNWRITABLE_TEXT =
        "The data folder cannot be written: progress made here is not saved";
    static constexpr const char* UNSAVED_TEXT = "Progress cannot be saved: see the log";

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    void WatchSettings();

    bool _toldUnsaved = false;
};

}  // namespace Skipmoor
