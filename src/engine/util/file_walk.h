#pragma once
// The steps file_writer.cpp is made of: folders opened one name at a time without following a
// link, entries examined and removed without following one, and the failures of those steps as
// exceptions that FileArea turns into FileOutcomes at its edge. For the engine's file code only.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/util/browser_storage.h"
#include "engine/util/file_descriptor.h"
#include "engine/util/file_steps.h"
#include "engine/util/file_writer.h"

namespace Engine::FileWalk {

// A step failed; the reason names the path and the system's error.
struct Failure {
    std::string Reason;
};
// A test's hook stopped the write as a crash would.
struct Crashed {};

// "what: <the system's error for errno>".
[[noreturn]] void Fail(const std::string& what);
// A failure with a reason of its own.
[[noreturn]] void Refuse(const std::string& reason);
// True while a Crashed unwinds: nothing may be tidied away then.
bool Crashing();
void SetCrashing(bool crashing);

// Makes the system call unless the test hook stops the write (throws Crashed) or makes the call
// fail (returns -1 with errno set).
template <class Call>
auto Step(FileStep step, Call call) -> decltype(call()) {
    const StepAnswer answer = FileSteps::Ask(step);
    if (answer.What == StepAnswer::Kind::Crash) {
        SetCrashing(true);
        throw Crashed{};
    }
    if (answer.What == StepAnswer::Kind::Proceed) return call();
    errno = answer.Error;
    return -1;
}

// Runs the steps of one change; a change that succeeds is persisted (in the browser).
template <class Body>
FileOutcome Attempt(Body body) {
    try {
        body();
    } catch (const Failure& failure) {
        return {false, failure.Reason};
    } catch (const Crashed&) {
        SetCrashing(false);
        return {false, "stopped as by a crash"};
    }
    PersistBrowserStorage();
    return {};
}

// root / relative, after checking that relative names plain entries below root (no "." or
// "..", not absolute).
std::filesystem::path Shown(const std::filesystem::path& root,
                            const std::filesystem::path& relative);
// The folder root / relative, each name below root opened without following a link and, when
// create is set, made when missing. Missing and not created: an invalid descriptor.
FileDescriptor OpenFolder(const std::filesystem::path& root, const std::filesystem::path& relative,
                          bool create);
// The folder name inside folder, not through a link.
FileDescriptor OpenEntry(int folder, const std::string& name, const std::filesystem::path& shown);
bool Exists(int folder, const std::string& name, const std::filesystem::path& shown);
// The names in an open folder, without "." and "..".
std::vector<std::string> Names(int folder);
// Removes the entry, and everything in it when it is a folder; a link is removed, not followed.
void RemoveTree(int folder, const std::string& name, const std::filesystem::path& shown);
void SyncFolder(int folder);

}  // namespace Engine::FileWalk
