/*
 * Starts the catalogue program as a child process with its own data folder, and lets a test use it
 * over HTTP and through its admin command. The constructor picks the database, starts the server
 * with its output on a pipe, and reads from that the port for the HTTP client. The serve and admin
 * commands get the same data folder and database, so a moderator's command acts on the levels the
 * test uploaded. Levels are checked in the background, so a test polls until a level leaves the
 * pending state.
 */
#include "catalogue_server.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/db/sql_connection.h"
#include "engine/json/json.h"
#include "engine/json/json_writer.h"

namespace CatalogueTests {

namespace {

using Skipmoor::Catalogue::LevelDetail;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string PostgresAddress(const std::string& database) {
    return "postgresql://" + Environment("SKIPMOOR_TEST_PG_USER") + "@/" + database +
           "?host=" + Environment("SKIPMOOR_TEST_PG_HOST") +
           "&port=" + Environment("SKIPMOOR_TEST_PG_PORT");
}

}  // namespace

// The test's process number and a counter make the name, such as catalogue_4711_2, so test
// programs running side by side and several servers in one program do not collide. CREATE DATABASE
// needs a connection to a database that already exists, hence postgres.
std::string FreshDatabase() {
    if (Environment("SKIPMOOR_TEST_PG_HOST").empty()) return "";
    static int made = 0;
    const std::string name = "catalogue_" + std::to_string(getpid()) + "_" + std::to_string(++made);
    Engine::OpenDatabase(PostgresAddress("postgres"))->RunScript("CREATE DATABASE " + name);
    return PostgresAddress(name);
}

namespace {

// Reads the server's first line from the pipe: the port it serves on, or -1.
int ServingPort(int pipe) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        // Waits at most a second at a time, so that the deadline is noticed even when the server
        // prints nothing.
        pollfd wait{pipe, POLLIN, 0};
        if (poll(&wait, 1, 1000) <= 0) continue;
        char buffer[256];
        const ssize_t n = read(pipe, buffer, sizeof buffer);
        // Zero is the end of the pipe: the server has exited, and waiting longer would bring
        // nothing.
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    // The port follows the last colon; a line ending in :40123 gives 40123, as atoi stops at the
    // line break.
    const size_t colon = text.rfind(':');
    return colon == std::string::npos ? -1 : std::atoi(text.c_str() + colon + 1);
}

// The argument list is built before the fork, so the child has only to redirect its output and
// execute. If that fails, _exit ends the child without running the test program's exit handlers or
// flushing its copied buffers.
pid_t Start(const std::vector<std::string>& arguments, int out) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out, STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

std::vector<std::string> DatabaseArguments(const std::string& folder, const std::string& database) {
    std::vector<std::string> arguments{"--data", folder};
    if (!database.empty()) arguments.insert(arguments.end(), {"--database", database});
    return arguments;
}

}  // namespace

std::string Token(int n) { return "test-device-token-" + std::to_string(n); }

CatalogueServer::CatalogueServer(const std::vector<std::string>& options)
    : _database(FreshDatabase()) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> arguments{SKIPMOOR_CATALOGUE, "serve", "--port", "0",
                                       "--check-seconds",  "20"};
    for (const std::string& argument : DatabaseArguments(_folder.Path() / "data", _database)) {
        arguments.push_back(argument);
    }
    arguments.insert(arguments.end(), options.begin(), options.end());
    _pid = Start(arguments, fds[1]);
    // The child keeps its own copy of the write end. With this one closed, a server that dies
    // early ends the pipe, and ServingPort returns at once instead of after thirty seconds.
    close(fds[1]);
    _port = ServingPort(fds[0]);
    close(fds[0]);
    if (_port <= 0) throw std::runtime_error("the catalogue server did not start");
    _client = std::make_unique<Engine::HttpClient>("127.0.0.1", _port);
}

CatalogueServer::~CatalogueServer() {
    // The wait comes before the members are destroyed, so the server is gone by the time its
    // folder is.
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
}

Engine::HttpReply CatalogueServer::Send(const std::string& method, const std::string& path,
                                        const std::string& body, const std::string& token) {
    std::vector<std::pair<std::string, std::string>> headers;
    // Without a token no header is sent at all, which is how a test plays a client that has none.
    if (!token.empty()) headers.emplace_back("X-Device-Token", token);
    return _client->Send(method, path, body, headers);
}

Engine::HttpReply CatalogueServer::Upload(const std::string& code, const std::string& name,
                                          const std::string& token,
                                          const std::string& forwardedFor) {
    std::vector<std::pair<std::string, std::string>> headers{{"X-Device-Token", token}};
    if (!forwardedFor.empty()) headers.emplace_back("X-Real-IP", forwardedFor);
    return _client->Send("POST", "/api/v1/levels",
                         Engine::ToJson(Skipmoor::Catalogue::UploadRequest{code, name, "tester"}),
                         headers);
}

LevelDetail CatalogueServer::Fetch(int64_t id) {
    const Engine::HttpReply reply = Send("GET", "/api/v1/levels/" + std::to_string(id));
    EXPECT_EQ(reply.Status, 200) << reply.Body << reply.Error;
    return reply.Status == 200 ? Engine::FromJson<LevelDetail>(reply.Body, "a level")
                               : LevelDetail{};
}

LevelDetail CatalogueServer::Checked(int64_t id) {
    // When the time runs out the level is returned still pending, so callers check its State.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    LevelDetail level = Fetch(id);
    while (level.State == "pending" && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        level = Fetch(id);
    }
    return level;
}

Skipmoor::Catalogue::LevelPage CatalogueServer::List(const std::string& query) {
    const Engine::HttpReply reply = Send("GET", "/api/v1/levels" + query);
    EXPECT_EQ(reply.Status, 200) << reply.Body;
    return Engine::FromJson<Skipmoor::Catalogue::LevelPage>(reply.Body, "a page");
}

ProgramRun CatalogueServer::Admin(const std::vector<std::string>& words) {
    std::string command = std::string(SKIPMOOR_CATALOGUE) + " admin";
    for (const std::string& argument : DatabaseArguments(_folder.Path() / "data", _database)) {
        command += " '" + argument + "'";
    }
    // The words go to the shell unquoted and must therefore be free of spaces and shell
    // characters.
    for (const std::string& word : words) command += " " + word;
    ProgramRun run;
    std::FILE* out = popen(command.c_str(), "r");
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, out)) run.Out.append(buffer, n);
    const int status = pclose(out);
    // -1 marks a run ended by a signal, which has no exit code.
    run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace CatalogueTests
