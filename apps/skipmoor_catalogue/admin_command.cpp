// admin --data DIR [--database URL] reports | hide ID | restore ID | ban TOKEN_HASH: what a
// moderator does. reports lists each reported level with its uploader's token hash and every
// report's reporter and reason; hide takes a level out of lists and fetches at once, restore
// brings it back; ban refuses a token (by the hash reports shows) every upload and action.
#include <charconv>
#include <cstdio>

#include "catalogue/catalogue_store.h"
#include "check_setup.h"
#include "commands.h"

namespace CatalogueApp {

namespace {

using Skipmoor::Catalogue::CatalogueStore;

int64_t LevelId(const std::vector<std::string>& words) {
    int64_t id = 0;
    const std::string& text = words.at(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || id < 1) {
        throw UsageError("a level's id is a whole number from 1, not '" + text + "'");
    }
    return id;
}

int PrintReports(CatalogueStore& store) {
    for (const auto& level : store.Reports()) {
        std::printf("level %lld \"%s\"%s, uploaded by %s: %lld report%s\n",
                    static_cast<long long>(level.Id), level.Name.c_str(),
                    level.Hidden ? " (hidden)" : "", level.UploaderHash.c_str(),
                    static_cast<long long>(level.Reports), level.Reports == 1 ? "" : "s");
        for (const auto& [reporter, reason] : level.Reasons) {
            std::printf("  %s: %s\n", reporter.c_str(),
                        reason.empty() ? "(no reason)" : reason.c_str());
        }
    }
    return 0;
}

int SetHidden(CatalogueStore& store, const std::vector<std::string>& words, bool hidden) {
    const int64_t id = LevelId(words);
    if (!store.SetHidden(id, hidden)) {
        std::fprintf(stderr, "skipmoor-catalogue admin: there is no level %lld\n",
                     static_cast<long long>(id));
        return 1;
    }
    std::printf("level %lld is %s\n", static_cast<long long>(id), hidden ? "hidden" : "restored");
    return 0;
}

}  // namespace

int RunAdmin(CommandArgs args) {
    const CatalogueArgs options(args, {"--data", "--database"});
    const std::vector<std::string>& words = options.Words();
    const std::string action = words.empty() ? "" : words[0];
    const size_t expected = action == "reports" ? 1 : 2;
    if ((action != "reports" && action != "hide" && action != "restore" && action != "ban") ||
        words.size() != expected) {
        throw UsageError("admin needs reports, hide ID, restore ID or ban TOKEN_HASH");
    }
    CatalogueStore store(options.DatabaseAddress(), 1);
    store.CreateSchema();
    if (action == "reports") return PrintReports(store);
    if (action == "ban") {
        store.Ban(words[1], WallSeconds());
        std::printf("the token %s is banned\n", words[1].c_str());
        return 0;
    }
    return SetHidden(store, words, action == "hide");
}

}  // namespace CatalogueApp
