/*
 * Shows the catalogue as one growing list, whose rows are filled by index from the levels loaded
 * so far. Start and each new order or search go through Reload, which empties the list and asks
 * for the first page; Update delivers the answers and asks for a further page once the list's last
 * one is shown. Requests are tied to the scene through the generation: its lifetime tells whether
 * the scene still exists, and its number whether the list is still the one asked for. Playing a
 * level fetches it, decodes it, hands it to CustomLevel and changes the scene.
 */
#include "community/community_scene.h"

#include <algorithm>
#include <cmath>

#include "editor/shared_level.h"
#include "engine/util/log.h"
#include "flow/custom_level.h"
#include "game_core/best_times.h"
#include "game_ui/game_utils.h"
#include "game_ui/ui_kit.h"

namespace Skipmoor::Community {

namespace {

// A time of the catalogue as the game shows times, "m:ss.hh"; a hostile one shows as 0.
std::string TimeText(double seconds) {
    // Written as a negated comparison so that NaN fails it too. The upper bound catches infinity
    // and keeps the cast to int32_t in range.
    const double steps = seconds * BestTimes::STEPS_PER_SECOND;
    if (!(steps >= 0.0) || steps > INT32_MAX) return GameUtils::StepsFormat(0);
    return GameUtils::StepsFormat(static_cast<int32_t>(std::lround(steps)));
}

Engine::Message SortName(Sort order) {
    return order == Sort::Likes ? Engine::Tr("Most liked") : Engine::Tr("Newest");
}

}  // namespace

void CommunityScene::Start() {
    // The list's callbacks are set before Reload, which shows the list at once. The caption comes
    // from _query because the order may be left from an earlier visit.
    List->CountItems = [this] { return _levels.size(); };
    List->FillRow = UiKit::Call(*this, &CommunityScene::Fill);
    SortCaption->SetText(SortName(_query.Order));
    Reload();
}

void CommunityScene::Update() {
    // Answers run inside this call and may change the list, so the checks below see its newest
    // state.
    CatalogueClient::Shared().Poll();
    if (!List->IsOpen()) {
        // Closed by its Close button or Back: the scene goes with it.
        GoToScene(Scene::LevelSelect);
        return;
    }
    // List pages count from 0, so the last is Pages() - 1. Without _loading the same page would be
    // asked for again at each frame until its answer came.
    if (_more && !_loading && List->Page() == List->Pages() - 1) LoadNextPage();
}

void CommunityScene::Reload() {
    // Raised before anything else is asked, so that answers still under way for the old list no
    // longer match. That is also why _loading can be cleared while an older request is unanswered.
    ++*_generation;
    _levels.clear();
    _pagesLoaded = 0;
    _more = false;
    _loading = false;
    List->EmptyText = Engine::Tr("Looking for levels…");
    Status->SetText("");
    List->Show(0);
    LoadNextPage();
}

void CommunityScene::LoadNextPage() {
    _loading = true;
    ListQuery query = _query;
    // The catalogue's pages count from 1: with two loaded, page 3 is next.
    query.Page = _pagesLoaded + 1;
    std::weak_ptr<int> alive = _generation;
    const int asked = *_generation;
    CatalogueClient::Shared().List(
        query, [this, alive, asked](const Catalogue::LevelPage* page, const Engine::Message& why) {
            const std::shared_ptr<int> generation = alive.lock();
            // The lock fails once the scene is destroyed, and must be tested before any member is
            // touched, since this is then dangling. A different number means the list was reloaded
            // meanwhile, and adding this page would mix two searches.
            if (!generation || *generation != asked) return;
            _loading = false;
            if (!page) {
                // Stops the paging, or Update would repeat a failing request without pause. Levels
                // already loaded stay in the list, and the next Reload tries again.
                _more = false;
                Status->SetText(why);
                List->EmptyText = Engine::Tr("No levels to show");
            } else {
                _levels.insert(_levels.end(), page->Levels.begin(), page->Levels.end());
                _pagesLoaded = page->Page;
                // An empty page that still promises more would have Update asking for page after
                // page with nothing to show.
                _more = page->More && !page->Levels.empty();
                Status->SetText("");
                List->EmptyText = _query.Text.empty() ? Engine::Tr("No level published yet")
                                                      : Engine::Tr("No level found");
            }
            // Shows the page the player is on, so levels that arrive do not move the list.
            List->Show(List->Page());
        });
}

void CommunityScene::Fill(size_t row, size_t item) {
    const Catalogue::LevelDetail& level = _levels[item];
    Rows[row].Name->SetText(level.Name);
    Rows[row].Details->SetText(Engine::TrN("by {maker}, time to beat {time}, {count} like",
                                           "by {maker}, time to beat {time}, {count} likes",
                                           level.Likes)
                                   .With("maker", level.Author)
                                   .With("time", TimeText(level.RouteSeconds)));
}

// Null for a row with no level behind it. The pointer leads into _levels and is good only until
// that changes, so callers take what they need at once and keep the id for later.
const Catalogue::LevelDetail* CommunityScene::LevelAt(size_t row) const {
    const std::optional<size_t> item = List->ItemAt(row);
    return item && *item < _levels.size() ? &_levels[*item] : nullptr;
}

void CommunityScene::PlayButtonOnClick(size_t row) {
    const Catalogue::LevelDetail* chosen = LevelAt(row);
    if (!chosen) return;
    Status->SetText(Engine::Tr("Fetching \"{name}\"…").With("name", chosen->Name));
    std::weak_ptr<int> alive = _generation;
    CatalogueClient::Shared().Fetch(
        chosen->Id, [this, alive](const Catalogue::LevelDetail* level, const Engine::Message& why) {
            // Only the scene's life is tested, not the number: a new search or order does not call
            // off a level already chosen.
            if (!alive.lock()) return;
            if (level) Play(*level);
            else Status->SetText(why);
        });
}

void CommunityScene::Play(const Catalogue::LevelDetail& level) {
    ::Level::SharedLevel shared;
    // The code comes from the network and may not decode. The failure is caught here so that the
    // player stays in the list and reads the reason.
    try {
        shared = Editor::ReadLevelCodeText(level.Code);
    } catch (const std::exception& error) {
        Engine::Log::Error("The catalogue's level " + std::to_string(level.Id) +
                           " cannot be read: " + error.what());
        Status->SetText(Engine::Tr("This level cannot be opened: {reason}")
                            .With("reason", std::string(error.what())));
        return;
    }
    // Sent only after the code was read, so a level that cannot be opened does not count as
    // played.
    CatalogueClient::Shared().SendPlay(level.Id);
    // The callback for a clear holds the id alone and uses the shared client, because this scene
    // may be gone by the time the level is won.
    CustomLevel::Set(
        {level.Name, shared.ContentText, shared.SettingsText, SCENE, false,
         [id = level.Id](double seconds) { CatalogueClient::Shared().SendClear(id, seconds); }});
    GoToScene(Scene::LevelHandler);
}

// The number is taken when the button is pressed. If the list is reloaded before the answer comes,
// the like or report has still been sent, but neither counts nor thanks are shown.
CatalogueClient::Answer<Catalogue::LevelCounts> CommunityScene::Counted(Engine::Message thanks) {
    return [this, alive = std::weak_ptr<int>(_generation), asked = *_generation,
            thanks = std::move(thanks)](const Catalogue::LevelCounts* counts,
                                        const Engine::Message& why) {
        const std::shared_ptr<int> generation = alive.lock();
        if (!generation || *generation != asked) return;
        if (!counts) {
            Status->SetText(why);
            return;
        }
        // Matched by id rather than by row, since the list may have grown or turned since the
        // click. The loop does not stop at the first match, so a level that stands on two loaded
        // pages changes in both.
        for (Catalogue::LevelDetail& shown : _levels)
            if (shown.Id == counts->Id) shown.Likes = counts->Likes;
        Status->SetText(thanks);
        // Has the rows filled again, which puts the new count on the screen.
        List->Show(List->Page());
    };
}

void CommunityScene::LikeButtonOnClick(size_t row) {
    if (const Catalogue::LevelDetail* level = LevelAt(row))
        CatalogueClient::Shared().SendLike(level->Id,
                                           Counted(Engine::Tr("Thank you for the like!")));
}

void CommunityScene::ReportButtonOnClick(size_t row) {
    if (const Catalogue::LevelDetail* level = LevelAt(row))
        CatalogueClient::Shared().SendReport(
            level->Id, Counted(Engine::Tr("Thank you. The catalogue's keepers will look at it.")));
}

void CommunityScene::SortButtonOnClick() {
    _query.Order = _query.Order == Sort::New ? Sort::Likes : Sort::New;
    SortCaption->SetText(SortName(_query.Order));
    Reload();
}

void CommunityScene::SearchButtonOnClick() {
    SearchEntry->Ask(Engine::Tr("Find levels by name or maker"), _query.Text, MAX_SEARCH_BYTES,
                     [this](const std::string& text) {
                         // An empty text is a valid answer: the query then goes out without its q
                         // parameter, which ends the search.
                         _query.Text = text;
                         Reload();
                     });
}

}  // namespace Skipmoor::Community
