#pragma once
// The system calls of the writes in file_writer.h, named so that tests can stop a write before
// any of them as a crash would, or make one fail as a file system would (a full disk, no atomic
// exchange). Nothing but tests sets a hook; the game runs without one. One thread at a time.
//
//   Engine::FileSteps::ScopedHook noExchange([](Engine::FileStep step) {
//       return step == Engine::FileStep::Exchange ? Engine::StepAnswer::Fail(EINVAL)
//                                                 : Engine::StepAnswer::Proceed();
//   });
#include <functional>
#include <utility>

namespace Engine {

enum class FileStep {
    Create,      // the temporary file or folder
    Write,       // each write of bytes
    Flush,       // fsync of a written file
    Close,       // close of a written file
    Rename,      // a written file over its old one, or a new folder into a free name
    Exchange,    // a written folder with its old one
    StepAside,   // without exchange: the old folder to its ".replaced-" name
    MoveIn,      // without exchange: the written folder to its name
    SyncFolder,  // fsync of the folder that changed
};

struct StepAnswer {
    enum class Kind { Proceed, Crash, Fail };
    Kind What = Kind::Proceed;
    int Error = 0;  // for Fail: the errno the call fails with, the call is not made

    static StepAnswer Proceed() { return {}; }
    // Stops the write before this step and leaves everything as it is, as a crash would.
    static StepAnswer Crash() { return {Kind::Crash, 0}; }
    static StepAnswer Fail(int error) { return {Kind::Fail, error}; }
};

namespace FileSteps {

using Hook = std::function<StepAnswer(FileStep)>;
// Asked before every step of every write; nullptr removes it.
void SetHook(Hook hook);
// What the hook answers for this step (Proceed without a hook).
StepAnswer Ask(FileStep step);

// A hook for the lifetime of the object (a test's scope).
class ScopedHook {
public:
    explicit ScopedHook(Hook hook) { SetHook(std::move(hook)); }
    ~ScopedHook() { SetHook(nullptr); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;
};

}  // namespace FileSteps
}  // namespace Engine
