#pragma once
// The real skipmoor-catalogue, started for one test on a free loopback port with a database of
// its own: an SQLite file in a temporary folder, or, when the PostgreSQL script has started a
// cluster (postgres_test.sh sets SKIPMOOR_TEST_PG_HOST, _PORT and _USER), a fresh database on
// it. Stopped, with its workers, when the test ends.
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "engine/util/temporary_folder.h"
#include "game_core/catalogue_records.h"

namespace CatalogueTests {

struct ProgramRun {
    int Exit = -1;
    std::string Out;
};

class CatalogueServer {
public:
    // With these options of serve besides the port and the database.
    explicit CatalogueServer(const std::vector<std::string>& options = {});
    ~CatalogueServer();

    // A request as a device with the token sends it.
    Engine::HttpReply Send(const std::string& method, const std::string& path,
                           const std::string& body = "", const std::string& token = "");
    // Uploads a level code; the reply of the upload.
    Engine::HttpReply Upload(const std::string& code, const std::string& name,
                             const std::string& token, const std::string& forwardedFor = "");
    // The level as the API answers it; a test failure when it does not.
    Skipmoor::Catalogue::LevelDetail Fetch(int64_t id);
    // The level once a worker has checked it.
    Skipmoor::Catalogue::LevelDetail Checked(int64_t id);
    Skipmoor::Catalogue::LevelPage List(const std::string& query);
    // skipmoor-catalogue admin with these words, on the server's database.
    ProgramRun Admin(const std::vector<std::string>& words);
    int Port() const { return _port; }

private:
    std::string _database;
    Engine::TemporaryFolder _folder;
    pid_t _pid = -1;
    int _port = 0;
    std::unique_ptr<Engine::HttpClient> _client;
};

// A fresh database on the test's PostgreSQL cluster, or "" when the tests run on SQLite.
std::string FreshDatabase();

// A device token of the right shape, different for each n.
std::string Token(int n);

}  // namespace CatalogueTests
