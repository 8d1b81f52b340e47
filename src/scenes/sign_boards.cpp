// The developer scene "SignBoards", reached only with `skipmoor --scene SignBoards`: the sign's
// message box of the gameplay scene over each authored level's backdrop, showing that level's
// captions one by one; Enter (the confirm action) goes on. A window test photographs each.
//
//   Camera                   clears the screen behind the interface
//   SignBoardsCanvas
//   ├── Backdrop             the backdrop of the level whose caption is shown
//   └── HintMessage          the gameplay scene's own message box
//   SignBoards               SignBoardsScene: the captions and the steps through them
#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/util/log.h"
#include "game_core/game_actions.h"
#include "game_ui/ui_kit.h"
#include "level_content/level_loader.h"
#include "scenes/hint_message.h"
#include "scenes/scenes.h"

namespace Skipmoor {

namespace {

struct SignCaption {
    int32_t Level;
    ::Level::Enums::LevelStyle Style;
    std::string Text;
};

// Every caption of the levels read from the level resources, level by level from 1.
std::vector<SignCaption> AuthoredCaptions() {
    std::vector<SignCaption> captions;
    for (int32_t level = 1;; ++level) {
        std::optional<::Level::LevelStructure> read = LevelLoader::LevelLoader::Load(level);
        if (!read) return captions;
        if (!read->levelSettings) continue;
        for (const std::string& text : read->levelSettings->TableCaptions)
            captions.push_back({level, read->levelSettings->LevelStyle, text});
    }
}

// Three steps for each caption, one on each confirm: its level's backdrop with the box hidden,
// the box without text, the box with the caption. Each step is logged one frame after it, once
// the frame showing it has been drawn.
class SignBoardsScene : public Engine::Component {
    SKIPMOOR_COMPONENT(SignBoardsScene)
public:
    Engine::Ref<HintMessagePanel> Hint;
    Engine::Ref<Engine::ImageWidget> Backdrop;

    void Start() override {
        _captions = AuthoredCaptions();
        _drawn = "Sign boards: " + std::to_string(_captions.size()) + " captions";
    }
    void Update() override {
        if (!_drawn.empty()) Engine::Log::Info(std::exchange(_drawn, ""));
        if (!Controls::Down(Action::Confirm)) return;
        const size_t index = _step / 3;
        if (index >= _captions.size()) {
            _drawn = "Sign boards: done";
            return;
        }
        Show(_captions[index], _step % 3);
        _drawn = "Sign boards: caption " + std::to_string(index + 1) + " " + STEPS[_step % 3] +
                 " (level " + std::to_string(_captions[index].Level) + ")";
        ++_step;
    }

private:
    static constexpr const char* STEPS[] = {"hidden", "empty", "shown"};

    void Show(const SignCaption& caption, size_t step) {
        if (step == 0 && caption.Style != ::Level::Enums::LevelStyle::None)
            Backdrop->SetSprite(Engine::Sprites::Load(
                "Images/LevelStyle/" + ::Level::Enums::ToString(caption.Style) + "/Background"));
        Hint->SetMessage(step == 2 ? AuthoredCaption(caption.Text) : DeviceText());
        if (step == 0) Hint->Hide();
        else Hint->Show();
    }

    std::vector<SignCaption> _captions;
    size_t _step = 0;
    std::string _drawn;
};

}  // namespace

void BuildSignBoards(Engine::World& world) {
    world.CreateObject("Camera").AddComponent<Engine::Camera>().SetOrthographic(true);
    Engine::SceneObject& canvas = UiKit::Canvas(world, "SignBoardsCanvas");
    Engine::ImageWidget& backdrop =
        UiKit::Backdrop(canvas, "Images/LevelStyle/NigthPark/Background");
    SignBoardsScene& scene = world.CreateObject("SignBoards").AddComponent<SignBoardsScene>();
    scene.Backdrop = &backdrop;
    scene.Hint = &BuildHintMessage(canvas);
}

}  // namespace Skipmoor
