#pragma once
// The small notice over the game: one line at the top of the screen, shown for SHOW_SECONDS of
// real time (a paused game counts too) whenever a PlayerNotice is posted, then hidden. It takes
// no touches and stops nothing. It also watches the settings store and says so when progress
// stops being saved (another running game holds the data folder, or a write failed).
#include <string>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/text.h"

namespace Skipmoor {

class NoticePanel : public Engine::Component {
    SKIPMOOR_COMPONENT(NoticePanel)
public:
    static constexpr float SHOW_SECONDS = 6.0f;
    static constexpr const char* READ_ONLY_TEXT =
        "Skipmoor is already open: progress made here is not saved";
    static constexpr const char* UNSAVED_TEXT = "Progress cannot be saved: see the log";

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    // Shows the text now, in place of any notice still shown.
    void Show(std::string text);
    // The notice on screen, empty when none is.
    std::string Shown() const;

    // The line that shows the notice; its object is active only while a notice shows.
    // Editor-set.
    Engine::Ref<Engine::Text> Message;

private:
    void WatchSettings();

    float _left = 0.0f;
    bool _toldUnsaved = false;
};

}  // namespace Skipmoor
