// The catalogue as devices and a moderator use it, through the real server on a loopback port:
// uploads checked by its workers, lists, searches, plays, likes, reports, hiding, limits and
// every kind of bad request. The same tests run on SQLite and on PostgreSQL (postgres_test.sh).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "catalogue/catalogue_api.h"
#include "catalogue_server.h"
#include "editor/level_library.h"
#include "engine/json/json.h"
#include "level_content/level_code.h"
#include "support/bad_level_codes.h"
#include "support/tiny_levels.h"

namespace {

using CatalogueTests::CatalogueServer;
using CatalogueTests::Token;
using Skipmoor::Catalogue::LevelDetail;

// The name given here goes into the code itself and is separate from the one sent with an upload:
// a code named Meadow can be uploaded as Meadow run.
std::string CodeOf(const Skipmoor::Editor::LevelDocument& level, const std::string& name) {
    const Skipmoor::CustomLevelFiles files = TinyLevels::Files(level);
    return Level::LevelCode::Encode({name, files.Content, files.Settings, {}});
}

// The expectations record a failure without stopping, so a refused upload is still read as an
// UploadAnswer afterwards. A new level has to be pending, since a worker checks it later.
int64_t UploadedId(const Engine::HttpReply& reply) {
    EXPECT_EQ(reply.Status, 201) << reply.Body << reply.Error;
    const auto answer = Engine::FromJson<Skipmoor::Catalogue::UploadAnswer>(reply.Body, "upload");
    EXPECT_EQ(answer.State, "pending");
    return answer.Id;
}

// Sends one action on a level, such as plays, clears, likes or reports, whose word ends the path.
// It expects 200, so refusals are tested with Send directly.
std::string Post(CatalogueServer& server, int64_t id, const std::string& what,
                 const std::string& token, const std::string& body = "{}") {
    const Engine::HttpReply reply =
        server.Send("POST", "/api/v1/levels/" + std::to_string(id) + "/" + what, body, token);
    EXPECT_EQ(reply.Status, 200) << what << ": " << reply.Body;
    return reply.Body;
}

// Follows one level through its life, where each step relies on the state left by the one before.
// The plays have to come before the hiding, because a hidden level answers them with 404.
TEST(CatalogueServer, AFairLevelIsPublishedWithItsTimeListedPlayedLikedReportedAndHidden) {
    CatalogueServer server;
    const int64_t id =
        UploadedId(server.Upload(CodeOf(TinyLevels::Fair(), "Meadow"), "Meadow run", Token(1)));
    const LevelDetail level = server.Checked(id);
    ASSERT_EQ(level.State, "published") << level.Reason;
    EXPECT_TRUE(level.RouteKnown);
    EXPECT_GT(level.RouteSeconds, 0.1);
    EXPECT_LT(level.RouteSeconds, 10.0);

    // MEADOW shows that case does not matter in a search. The word test is not in the name Meadow
    // run and finds the level through its author, tester, which Upload fills in.
    for (const std::string query :
         {"", "?sort=plays", "?sort=likes&page=1", "?q=MEADOW", "?q=test"}) {
        const auto page = server.List(query);
        ASSERT_EQ(page.Levels.size(), 1u) << query;
        EXPECT_EQ(page.Levels[0].Id, id);
        EXPECT_FALSE(page.More);
    }
    EXPECT_TRUE(server.List("?q=desert").Levels.empty());
    // %25 is the percent sign once decoded. As a wildcard it would match the level; as a plain
    // character it is in neither the name nor the author.
    EXPECT_TRUE(server.List("?q=%25").Levels.empty()) << "a LIKE wildcard is taken literally";
    EXPECT_TRUE(server.List("?page=2").Levels.empty());

    Post(server, id, "plays", Token(2));
    Post(server, id, "plays", Token(3));
    Post(server, id, "clears", Token(2), R"({"seconds": 7.5})");
    Post(server, id, "clears", Token(3), R"({"seconds": 6.25})");
    Post(server, id, "likes", Token(2));
    Post(server, id, "likes", Token(2));  // a second like of one device counts once
    Post(server, id, "reports", Token(3), R"({"reason": "too easy"})");
    const LevelDetail counted = server.Fetch(id);
    EXPECT_EQ(counted.Plays, 2);
    EXPECT_EQ(counted.Clears, 2);
    EXPECT_EQ(counted.Likes, 1);
    EXPECT_NEAR(counted.BestSeconds, 6.25, 0.01);

    const auto reports = server.Admin({"reports"});
    EXPECT_EQ(reports.Exit, 0);
    EXPECT_NE(reports.Out.find("\"Meadow run\""), std::string::npos) << reports.Out;
    EXPECT_NE(reports.Out.find("too easy"), std::string::npos) << reports.Out;
    EXPECT_NE(reports.Out.find(Skipmoor::Catalogue::TokenHash(Token(1))), std::string::npos)
        << "the uploader's token hash, for a ban";
    EXPECT_EQ(reports.Out.find(Token(3)), std::string::npos) << "no token is kept";

    ASSERT_EQ(server.Admin({"hide", std::to_string(id)}).Exit, 0);
    EXPECT_EQ(server.Send("GET", "/api/v1/levels/" + std::to_string(id)).Status, 404);
    EXPECT_TRUE(server.List("").Levels.empty());
    // Hiding covers reading, listing and counting plays, and the id gets the same 404 as one that
    // no level has.
    EXPECT_EQ(server.Send("POST", "/api/v1/levels/" + std::to_string(id) + "/plays", "{}", Token(2))
                  .Status,
              404);
    ASSERT_EQ(server.Admin({"restore", std::to_string(id)}).Exit, 0);
    EXPECT_EQ(server.List("").Levels.size(), 1u);
    EXPECT_EQ(server.Admin({"hide", "999"}).Exit, 1);
}

TEST(CatalogueServer, AWalledOffLevelAndACopyOfAPublishedOneAreRejectedWithTheirReasons) {
    CatalogueServer server;
    const int64_t walled =
        UploadedId(server.Upload(CodeOf(TinyLevels::Walled(), "Wall"), "Wall", Token(1)));
    // The order matters: this level is uploaded before its copy, so the copy is the one rejected,
    // with this level's id in the reason.
    const int64_t fair =
        UploadedId(server.Upload(CodeOf(TinyLevels::Fair(), "Meadow"), "Meadow", Token(1)));
    // The same two files under another name are the same level.
    const int64_t copy =
        UploadedId(server.Upload(CodeOf(TinyLevels::Fair(), "Other"), "Other", Token(2)));

    const LevelDetail rejected = server.Checked(walled);
    EXPECT_EQ(rejected.State, "rejected");
    EXPECT_NE(rejected.Reason.find("not finishable"), std::string::npos) << rejected.Reason;
    EXPECT_NE(rejected.Reason.find("goal flag"), std::string::npos) << rejected.Reason;
    EXPECT_FALSE(rejected.RouteKnown);
    EXPECT_EQ(server.Checked(fair).State, "published");
    const LevelDetail duplicate = server.Checked(copy);
    EXPECT_EQ(duplicate.State, "rejected");
    EXPECT_NE(duplicate.Reason.find("duplicate: level " + std::to_string(fair)), std::string::npos)
        << duplicate.Reason;
    const auto page = server.List("");
    ASSERT_EQ(page.Levels.size(), 1u);
    EXPECT_EQ(page.Levels[0].Id, fair);
    EXPECT_EQ(
        server.Send("POST", "/api/v1/levels/" + std::to_string(walled) + "/likes", "{}", Token(3))
            .Status,
        404)
        << "only a published level takes plays and likes";
}

TEST(CatalogueServer, BadRequestsGetTheirErrorAndTheServerServesOn) {
    CatalogueServer server;
    const std::string fair = CodeOf(TinyLevels::Fair(), "Meadow");
    struct Case {
        std::string Method, Path, Body, Token;
        int Status;
        std::string Says;
    };
    // The body of 2 << 20 bytes is two mebibytes and is refused for its size with 413, while 5000
    // open brackets are few enough to reach the JSON reader. The control character is written as a
    // JSON escape, so it appears only once the body has been parsed. The id 9999999999999999999 is
    // above the largest int64_t and gets 400, where 12 is a valid number that no level has here
    // and gets 404.
    const std::vector<Case> cases = {
        {"POST", "/api/v1/levels", "{\"code\": ", Token(1), 400, "not valid JSON"},
        {"POST", "/api/v1/levels", R"({"code": "x", "name": "n"})", Token(1), 400, "author"},
        {"POST", "/api/v1/levels", R"({"code": 5, "name": "n", "author": "a"})", Token(1), 400,
         "code"},
        {"POST", "/api/v1/levels", std::string(2 << 20, '{'), Token(1), 413, "too large"},
        {"POST", "/api/v1/levels", std::string(5000, '['), Token(1), 400, "JSON"},
        {"POST", "/api/v1/levels", R"({"code": "AAAA", "name": "n", "author": "a"})", Token(1), 400,
         "code"},
        {"POST", "/api/v1/levels",
         "{\"code\": \"" + fair + "\", \"name\": \"a\\u0007\", \"author\": \"a\"}", Token(1), 400,
         "control character"},
        {"POST", "/api/v1/levels",
         "{\"code\": \"" + fair + "\", \"name\": \"n\", \"author\": \"a\"}", "", 401,
         "device token"},
        {"POST", "/api/v1/levels",
         "{\"code\": \"" + fair + "\", \"name\": \"n\", \"author\": \"a\"}", "short", 401,
         "device token"},
        {"GET", "/api/v1/levels?sort=oldest", "", "", 400, "sort"},
        {"GET", "/api/v1/levels?page=0", "", "", 400, "page"},
        {"GET", "/api/v1/levels?page=99999999999999999999", "", "", 400, "page"},
        {"GET", "/api/v1/levels?q=" + std::string(100, 'a'), "", "", 400, "search"},
        {"GET", "/api/v1/levels/12", "", "", 404, "no such level"},
        {"GET", "/api/v1/levels/9999999999999999999", "", "", 400, "id"},
        {"POST", "/api/v1/levels/1/clears", R"({"seconds": -1})", Token(1), 400, "seconds"},
        {"GET", "/api/v2/levels", "", "", 404, "nothing is here"},
    };
    for (const Case& c : cases) {
        const Engine::HttpReply reply = server.Send(c.Method, c.Path, c.Body, c.Token);
        EXPECT_EQ(reply.Status, c.Status)
            << c.Path << " " << c.Body.substr(0, 60) << ": " << reply.Body;
        EXPECT_NE(reply.Body.find(c.Says), std::string::npos) << c.Path << ": " << reply.Body;
        // Each error has to parse as an ErrorAnswer, including those for an unknown path and for a
        // body that is too large.
        EXPECT_NO_THROW(Engine::FromJson<Skipmoor::Catalogue::ErrorAnswer>(reply.Body, "error"));
    }
    // A code whose frame is whole is read by a worker: refused at once or rejected with the
    // reader's reason, each on a device of its own.
    int device = 10;
    for (const auto& [code, says] : BadLevelCodes()) {
        // A new token each time, from Token(11) on, keeps the upload limit of a device from
        // answering in place of the code check.
        const Engine::HttpReply reply = server.Upload(code, "Hostile", Token(++device));
        if (reply.Status == 400) {
            EXPECT_NE(reply.Body.find(says), std::string::npos) << reply.Body;
            continue;
        }
        const LevelDetail level = server.Checked(UploadedId(reply));
        EXPECT_EQ(level.State, "rejected");
        EXPECT_NE(level.Reason.find(says), std::string::npos) << level.Reason;
    }
    // The server and a worker still do their job after all the bad input: a fair level is uploaded
    // and published.
    EXPECT_EQ(server.Checked(UploadedId(server.Upload(fair, "Meadow", Token(1)))).State,
              "published");
}

// A connection to the server that sends the start of a request and then nothing.
int StalledConnection(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The header promises 100 bytes of body and one is sent, so the server is left waiting for 99
    // more.
    const std::string start =
        "POST /api/v1/levels HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{";
    EXPECT_EQ(send(fd, start.data(), start.size(), 0), static_cast<ssize_t>(start.size()));
    return fd;
}

TEST(CatalogueServer, ASlowClientIsDroppedAfterItsReadTimeoutWhileOthersAreServed) {
    CatalogueServer server;
    std::vector<int> stalled(4);
    for (int& fd : stalled) fd = StalledConnection(server.Port());
    EXPECT_EQ(server.Send("GET", "/api/v1/levels").Status, 200);
    for (int fd : stalled) {
        // The server answers or closes within its five seconds of read timeout, and a little.
        timeval wait{8, 0};
        // Without this limit recv would block for as long as the connection stays open and silent.
        // With it, an answer gives a positive count, a close gives 0, and eight silent seconds
        // give -1, which fails the check.
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char buffer[512];
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        EXPECT_GE(got, 0) << "still open after eight seconds";
        close(fd);
    }
    EXPECT_EQ(server.Send("GET", "/api/v1/levels").Status, 200);
}

TEST(CatalogueServer, LimitsHoldUploadsAndSearchesAndABannedTokenChangesNothing) {
    CatalogueServer server;
    for (int i = 0; i < 3; ++i)
        UploadedId(server.Upload(CodeOf(TinyLevels::Fair(), "L"), "L", Token(1)));
    const Engine::HttpReply limited = server.Upload(CodeOf(TinyLevels::Fair(), "L"), "L", Token(1));
    EXPECT_EQ(limited.Status, 429) << limited.Body;
    // An empty header becomes 0 through atoi, so the lower bound below also shows that Retry-After
    // came with a number.
    const int wait = std::atoi(limited.Header("Retry-After").c_str());
    EXPECT_GE(wait, 1);
    EXPECT_LE(wait, 60);
    // Another device is still accepted, so the limit is kept per token. The six uploads of this
    // test stay below the ten that one address may send in a minute.
    UploadedId(server.Upload(CodeOf(TinyLevels::Fair(), "L"), "L", Token(2)));

    // The ban takes the hash of the token, and the running server has to obey it from the next
    // request on, without a restart.
    ASSERT_EQ(server.Admin({"ban", Skipmoor::Catalogue::TokenHash(Token(2))}).Exit, 0);
    const Engine::HttpReply banned = server.Upload(CodeOf(TinyLevels::Fair(), "L"), "L", Token(2));
    EXPECT_EQ(banned.Status, 403) << banned.Body;
    EXPECT_EQ(server.Send("POST", "/api/v1/levels/1/likes", "{}", Token(2)).Status, 403);

    // Searches are limited by address: sixty a minute, and lists without a search are not.
    for (int i = 0; i < 60; ++i) ASSERT_EQ(server.Send("GET", "/api/v1/levels?q=x").Status, 200);
    const Engine::HttpReply searched = server.Send("GET", "/api/v1/levels?q=x");
    EXPECT_EQ(searched.Status, 429) << searched.Body;
    EXPECT_FALSE(searched.Header("Retry-After").empty());
    EXPECT_EQ(server.Send("GET", "/api/v1/levels").Status, 200);
}

}  // namespace

namespace {

// Ten uploads a minute from one address, each from a device of its own: the eleventh is refused
// whatever X-Real-IP it names, unless the server is told it stands behind a proxy, which then
// names each client's address.
TEST(CatalogueServer, AnAddressIsLimitedAndOnlyAProxyMayNameAnother) {
    const std::string code = CodeOf(TinyLevels::Fair(), "L");
    for (const bool behindProxy : {false, true}) {
        CatalogueServer server(behindProxy ? std::vector<std::string>{"--behind-proxy"}
                                           : std::vector<std::string>{});
        for (int i = 0; i < 10; ++i) {
            // Without the proxy option no X-Real-IP is sent, so the ten count against the loopback
            // address; with it they count against the address named in the header.
            UploadedId(server.Upload(code, "L", Token(100 + i), behindProxy ? "192.0.2.1" : ""));
        }
        const std::string elsewhere = "198.51.100." + std::to_string(behindProxy ? 1 : 2);
        // The eleventh upload names a new address. Facing clients directly, the server ignores the
        // name and the loopback address is over its limit, thus 429; behind a proxy the name
        // counts and the new address has sent nothing yet, thus 201.
        EXPECT_EQ(server.Upload(code, "L", Token(200), elsewhere).Status, behindProxy ? 201 : 429)
            << (behindProxy ? "behind a proxy" : "facing clients");
        // The address of the first ten is refused in both rounds, and on a fresh device, so the
        // limit of a device cannot be the cause.
        EXPECT_EQ(server.Upload(code, "L", Token(201), behindProxy ? "192.0.2.1" : "").Status, 429);
    }
}

}  // namespace

namespace {

struct ToolRun {
    int Exit = -1;
    std::string Out;
    std::string Err;
};

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shell writes both streams to files in the data folder, and each run overwrites them, which
// is why they are read back here before the next run. The name is quoted and may have spaces but
// no single quote; the folder is not quoted and may have neither.
ToolRun Publish(const std::filesystem::path& folder, const std::string& name, int port) {
    const std::string command = std::string(SKIPMOOR_TOOL) + " publish '" + name +
                                "' --catalogue http://127.0.0.1:" + std::to_string(port) +
                                " --data " + folder.string() + " >" + (folder / "out").string() +
                                " 2>" + (folder / "err").string();
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileText(folder / "out"),
            FileText(folder / "err")};
}

// skipmoor-tool publish as a player with "My levels" runs it: a fair level comes back published
// with its time, a walled-off one refused with the bot's reason, and no catalogue is an error.
TEST(CatalogueServer, TheToolPublishesALevelOfMyLevelsAndSaysWhatBecameOfIt) {
    CatalogueServer server;
    const Engine::TemporaryFolder data;
    // The library writes into the levels folder under the data folder, and Publish hands the tool
    // that data folder, so the tool finds both levels by name.
    Skipmoor::Editor::LevelLibrary library(data.Path() / "levels");
    library.Save("Meadow run", TinyLevels::Fair());
    library.Save("Wall", TinyLevels::Walled());

    const ToolRun published = Publish(data.Path(), "Meadow run", server.Port());
    ASSERT_EQ(published.Exit, 0) << published.Err;
    // The whole standard output is parsed as one LevelDetail; the reason of a refusal is looked
    // for on standard error instead.
    const auto level = Engine::FromJson<LevelDetail>(published.Out, "the tool's line");
    EXPECT_EQ(level.State, "published");
    EXPECT_EQ(level.Name, "Meadow run");
    EXPECT_GT(level.RouteSeconds, 0.1);
    EXPECT_EQ(server.List("?q=meadow").Levels.size(), 1u);

    const ToolRun rejected = Publish(data.Path(), "Wall", server.Port());
    // The exit codes tell a refused level, 2, from a catalogue that cannot be reached, 1, which
    // the last call provokes with a port where the test has started no server.
    EXPECT_EQ(rejected.Exit, 2);
    EXPECT_NE(rejected.Err.find("not finishable"), std::string::npos) << rejected.Err;
    EXPECT_EQ(Publish(data.Path(), "Wall", 1).Exit, 1);
}

}  // namespace
