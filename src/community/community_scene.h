#pragma once
// The "Community" scene: the catalogue's published levels in a list (name, maker, the time to
// beat, likes), newest or most liked first, a search, and each level played from its row. The
// list is the catalogue's pages one after another: turning to the last page shown asks for the
// next. Every request is answered later (community/catalogue_client.h), so the scene draws on
// while it waits, and a catalogue that cannot be reached is said in words in the list's place.
// A level played from here tells the catalogue of the play, and of the clear when won.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "community/catalogue_client.h"
#include "engine/handle.h"
#include "engine/ui/text.h"
#include "flow/base_scene.h"
#include "game_ui/list_panel.h"
#include "game_ui/text_entry_panel.h"

namespace Skipmoor::Community {

class CommunityScene : public BaseScene {
    SKIPMOOR_COMPONENT(CommunityScene)
public:
    static constexpr const char* SCENE = "Community";
    static constexpr size_t MAX_SEARCH_BYTES = 64;

    struct Row {
        Engine::Ref<Engine::Text> Name;
        Engine::Ref<Engine::Text> Details;
    };

    // Set by the scene's builder.
    Engine::Ref<ListPanel> List;
    Engine::Ref<Engine::Text> Status;
    Engine::Ref<Engine::Text> SortCaption;
    Engine::Ref<TextEntryPanel> SearchEntry;
    std::vector<Row> Rows;

    void Start() override;
    void Update() override;

    void PlayButtonOnClick(size_t row);
    void LikeButtonOnClick(size_t row);
    // Tells the catalogue's keepers that the level should not be there.
    void ReportButtonOnClick(size_t row);
    void SortButtonOnClick();
    void SearchButtonOnClick();

private:
    void Reload();
    void LoadNextPage();
    void Fill(size_t row, size_t item);
    void Play(const Catalogue::LevelDetail& level);
    const Catalogue::LevelDetail* LevelAt(size_t row) const;
    // What a like or a report answers: the counts shown again and thanks, or why it failed.
    CatalogueClient::Answer<Catalogue::LevelCounts> Counted(Engine::Message thanks);

    std::vector<Catalogue::LevelDetail> _levels;
    int32_t _pagesLoaded = 0;
    bool _more = false;
    bool _loading = false;
    // Every answer checks it, so one that comes after the scene went, or after a new search,
    // changes nothing.
    std::shared_ptr<int> _generation = std::make_shared<int>(0);
    // What the list shows, kept across plays so that coming back finds the same list.
    static inline ListQuery _query;
};

}  // namespace Skipmoor::Community
