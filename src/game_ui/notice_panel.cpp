#include "game_ui/notice_panel.h"

#include "engine/time.h"
#include "engine/util/settings_store.h"
#include "game_core/player_notice.h"

namespace Skipmoor {

void NoticePanel::OnCreate() {
    PlayerNotice::Posted.Add(this, &NoticePanel::Show);
    if (Message) Message->Owner().SetActive(false);
}

void NoticePanel::OnDestroy() { PlayerNotice::Posted.Remove(this, &NoticePanel::Show); }

void NoticePanel::Update() {
    WatchSettings();
    if (_left <= 0.0f) return;
    _left -= Engine::Time::UnscaledDeltaTime();
    if (_left <= 0.0f && Message) Message->Owner().SetActive(false);
}

// Said once each time saving stops working; a store that saves again may be told of again.
void NoticePanel::WatchSettings() {
    const Engine::SettingsStore& store = Engine::Settings::Store();
    const bool unsaved = store.IsReadOnly() || store.IsUnsaved();
    if (unsaved && !_toldUnsaved) Show(store.IsReadOnly() ? READ_ONLY_TEXT : UNSAVED_TEXT);
    _toldUnsaved = unsaved;
}

void NoticePanel::Show(std::string text) {
    if (!Message) return;
    Message->SetText(std::move(text));
    Message->Owner().SetActive(true);
    _left = SHOW_SECONDS;
}

std::string NoticePanel::Shown() const {
    return Message && Message->Owner().ActiveSelf() ? Message->GetText() : "";
}

}  // namespace Skipmoor
