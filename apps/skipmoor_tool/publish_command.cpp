// publish NAME --catalogue URL [--data DIR] [--author NAME] [--token TOKEN] [--wait SECONDS]:
// uploads a level of "My levels" (in DIR/levels, the game's data folder by default) to a community
// catalogue at URL and waits up to SECONDS (60 by default) for its check, then prints the level
// as the catalogue answers it on one JSON line. The device token is TOKEN, or a random one for
// this run. Exits 0 when the level is published, 2 when it is rejected or the upload refused
// (the reason on stderr), 3 when it is still pending after the wait, 1 when the catalogue cannot
// be reached.
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "commands.h"
#include "editor/level_library.h"
#include "editor/shared_level.h"
#include "engine/fetch/http_fetch.h"
#include "engine/json/json.h"
#include "engine/json/json_writer.h"
#include "engine/system/user_data.h"
#include "game_core/catalogue_records.h"
#include "level_content/level_code.h"
#include "tool_args.h"

namespace SkipmoorTool {

namespace {

using namespace std::chrono_literals;
using Skipmoor::Catalogue::LevelDetail;

constexpr int REFUSED_EXIT = 2;
constexpr int PENDING_EXIT = 3;

std::string RandomToken() {
    std::random_device random;
    std::string token = "tool-";
    for (int i = 0; i < 24; ++i) token += "0123456789abcdef"[random() % 16];
    return token;
}

// The answer of one request, waited for.
Engine::FetchReply FetchNow(Engine::HttpFetcher& fetcher, const Engine::FetchRequest& request) {
    Engine::FetchReply reply;
    fetcher.Start(request, [&](const Engine::FetchReply& answer) { reply = answer; });
    while (fetcher.Pending() > 0) fetcher.Poll(100ms);
    if (reply.Status == 0) throw std::runtime_error("cannot reach the catalogue: " + reply.Error);
    return reply;
}

// The catalogue's own reason for a refusal, or the reply's text.
std::string ReasonOf(const Engine::FetchReply& reply) {
    try {
        return Engine::FromJson<Skipmoor::Catalogue::ErrorAnswer>(reply.Body, "an error").Error;
    } catch (const Engine::JsonError&) {
        return "status " + std::to_string(reply.Status) + ": " + reply.Body.substr(0, 200);
    }
}

int Refused(const std::string& reason) {
    std::fprintf(stderr, "skipmoor-tool publish: %s\n", reason.c_str());
    return REFUSED_EXIT;
}

}  // namespace

int RunPublish(CommandArgs args) {
    if (args.empty() || args[0].starts_with("--")) throw UsageError("needs a level's name");
    ToolArgs options(args.subspan(1), {"--catalogue", "--data", "--author", "--token", "--wait"});
    const std::string catalogue = options.GetString("--catalogue");
    const std::filesystem::path data = options.Has("--data")
                                           ? std::filesystem::path(options.GetString("--data"))
                                           : Engine::UserDataFolder("Skipmoor", "Skipmoor");
    const auto waitSeconds = options.GetInt("--wait", 0, 3600, 60);
    const std::string token = options.Has("--token") ? options.GetString("--token") : RandomToken();
    const std::string name(args[0]);
    const Skipmoor::Catalogue::UploadRequest upload{
        Level::LevelCode::Encode(Skipmoor::Editor::ShareSavedLevel(
            Skipmoor::Editor::LevelLibrary(data / "levels"), name)),
        name, options.Has("--author") ? options.GetString("--author") : "Anonymous"};

    auto fetcher = Engine::MakeHttpFetcher();
    const std::string levels = catalogue + "/api/v1/levels";
    const Engine::FetchReply uploaded =
        FetchNow(*fetcher, {"POST", levels, Engine::ToJson(upload), {{"X-Device-Token", token}}});
    if (uploaded.Status != 201) return Refused(ReasonOf(uploaded));
    const auto answer =
        Engine::FromJson<Skipmoor::Catalogue::UploadAnswer>(uploaded.Body, "the upload's answer");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
    for (;;) {
        Engine::FetchRequest fetch;
        fetch.Url = levels + "/" + std::to_string(answer.Id);
        const Engine::FetchReply fetched = FetchNow(*fetcher, fetch);
        if (fetched.Status != 200) return Refused(ReasonOf(fetched));
        const auto level = Engine::FromJson<LevelDetail>(fetched.Body, "the level");
        if (level.State != "pending" || std::chrono::steady_clock::now() >= deadline) {
            std::printf("%s\n", fetched.Body.c_str());
            if (level.State == "published") return 0;
            return level.State == "pending" ? PENDING_EXIT : Refused(level.Reason);
        }
        std::this_thread::sleep_for(500ms);
    }
}

}  // namespace SkipmoorTool
