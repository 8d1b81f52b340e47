#include "game_ui/notice_panel.h"

#include "engine/util/settings_store.h"
#include "game_core/player_notice.h"

namespace Skipmoor {

void NoticePanel::OnCreate() {
    Toast::OnCreate();
    PlayerNotice::Posted.Add<Toast>(this, &Toast::Show);
}

void NoticePanel::OnDestroy() { PlayerNotice::Posted.Remove<Toast>(this, &Toast::Show); }

void NoticePanel::Update() {
    WatchSettings();
    Toast::Update();
}

// Said once each time saving stops working; a store that saves again may be told of again.
void NoticePanel::WatchSettings() {
    using Access = Engine::SettingsStore::Access;
    const Engine::SettingsStore& store = Engine::Settings::Store();
    const bool unsaved = store.IsReadOnly() || store.IsUnsaved();
    if (unsaved && !_toldUnsaved) {
        Show(store.WriteAccess() == Access::HeldElsewhere ? READ_ONLY_TEXT
             : store.WriteAccess() == Access::Unwritable  ? UNWRITABLE_TEXT
                                                          : UNSAVED_TEXT);
    }
    _toldUnsaved = unsaved;
}

}  // namespace Skipmoor
