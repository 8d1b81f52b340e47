/*
 * Shows, plays or saves one offered level, or shows why there is none. The offer is static, so it
 * outlives the panel when the scene changes for play and back. It has to be set before the scene
 * opens, because Start reads it once to fill the labels. DroppedLevelOpener follows that order for
 * dropped files and texts: it makes the offer, then opens the scene.
 */
#include "editor/shared_level_panel.h"

#include "editor/level_pictures.h"
#include "editor/level_verdict.h"
#include "editor/shared_level.h"
#include "engine/input.h"
#include "engine/util/log.h"
#include "engine/world.h"
#include "flow/custom_level.h"
#include "level_picture/level_picture.h"

namespace Skipmoor::Editor {

namespace {

constexpr const char* SCENE = "SharedLevel";

// A missing verdict and one that does not parse give the same line, so a bad verdict does not keep
// the level itself from being shown.
Engine::Message VerdictLine(const ::Level::SharedLevel& level) {
    if (!level.VerdictJson) return Engine::Tr("Not checked by its maker's bot");
    try {
        return Engine::Tr("Its maker's bot: {verdict}")
            .With("verdict", VerdictSummary(ParseVerdictJson(*level.VerdictJson)));
    } catch (const std::exception&) {
        return Engine::Tr("Not checked by its maker's bot");
    }
}

// The level drawn as "My levels" draws it, without keeping the picture anywhere.
Engine::SpritePtr DrawPicture(const Attempts::AttemptSetup& setup, const CustomLevelFiles& files) {
    // A level that cannot be drawn loses only its picture: the error is logged, the sprite is
    // null, and Play and Save go on working from the texts.
    try {
        const LevelPicture picture(setup, files);
        std::shared_ptr<Engine::Image> image =
            picture.Draw(picture.PixelsPerCellWithin(LevelPictures::WIDTH, LevelPictures::HEIGHT,
                                                     LevelPictures::MAX_PIXELS_PER_CELL),
                         files.Name);
        return image ? Engine::Sprite::Whole(std::move(image)) : nullptr;
    } catch (const std::exception& error) {
        Engine::Log::Error("Cannot draw the level " + files.Name + ": " + error.what());
        return nullptr;
    }
}

CustomLevelFiles FilesOf(const ::Level::SharedLevel& level) {
    return {level.Name, level.ContentText, level.SettingsText, SCENE};
}

}  // namespace

void SharedLevelPanel::Offer(::Level::SharedLevel level) {
    _offered = std::move(level);
    // A new offer counts as unsaved even under the same name. With the old name kept, Save would
    // report success without writing the new level.
    _savedAs.clear();
}

void SharedLevelPanel::OfferError(std::string what) {
    _offered = std::move(what);
    _savedAs.clear();
}

void SharedLevelPanel::OfferText(std::string_view codeLinkOrFile) {
    try {
        Offer(ReadLevelCodeText(LevelCodeTextOf(codeLinkOrFile)));
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Cannot open the level: ") + error.what());
        OfferError(error.what());
    }
}

const ::Level::SharedLevel* SharedLevelPanel::Offered() {
    return std::get_if<::Level::SharedLevel>(&_offered);
}

void SharedLevelPanel::Start() {
    if (const ::Level::SharedLevel* level = Offered()) {
        ShowLevel(*level);
        return;
    }
    Name->SetText(Engine::Tr("This level cannot be opened"));
    const std::string* error = std::get_if<std::string>(&_offered);
    // Without an error text here the variant is still empty, as when the scene opens before any
    // offer was made.
    Verdict->SetText(error ? Engine::Message(*error) : Engine::Tr("No level was given."));
    LevelParts->SetActive(false);
}

void SharedLevelPanel::ShowLevel(const ::Level::SharedLevel& level) {
    Name->SetText(level.Name);
    Verdict->SetText(VerdictLine(level));
    Picture->SetSprite(DrawPicture(BotSetup, FilesOf(level)));
}

void SharedLevelPanel::Update() {
    if (BackPressed()) BackButtonOnClick();
}

void SharedLevelPanel::PlayButtonOnClick() {
    if (const ::Level::SharedLevel* level = Offered()) {
        CustomLevel::Set(FilesOf(*level));
        GoToScene(Scene::LevelHandler);
    }
}

void SharedLevelPanel::SaveButtonOnClick() {
    const ::Level::SharedLevel* level = Offered();
    if (!level) return;
    // A name here means that this offer is already stored, so another press only repeats the
    // message. After a failed save the name is still empty, and the next press tries again.
    if (_savedAs.empty()) {
        try {
            LevelLibrary library(LibraryRoot, LibraryUse);
            _savedAs = SaveSharedLevel(library, *level);
        } catch (const std::exception& error) {
            Message->SetText(error.what());
            return;
        }
    }
    Message->SetText(Engine::Tr("Saved to My levels as \"{name}\".").With("name", _savedAs));
}

void SharedLevelPanel::BackButtonOnClick() {
    CustomLevel::Clear();
    GoToScene(Scene::Title);
}

void DroppedLevelOpener::Update() {
    const Engine::InputState& input = Engine::Input::State();
    // One level at a time: the last file dropped in the frame, else the last text.
    const std::vector<std::string>& dropped =
        input.DroppedFiles.empty() ? input.DroppedTexts : input.DroppedFiles;
    if (dropped.empty()) return;
    // A text that cannot be read opens the scene as well, since OfferText turns the exception into
    // an offered error that Start shows.
    SharedLevelPanel::OfferText(dropped.back());
    Engine::World::Current().OpenScene(BaseScene::SceneName(BaseScene::Scene::SharedLevel));
}

}  // namespace Skipmoor::Editor
