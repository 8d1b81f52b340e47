/*
 * Load turns a level's file into a run, or into nothing when there is none or it cannot be used;
 * Save encodes a run and writes it. Both find the file by the level's key, and changes on disk
 * wait for MayWrite. Failures end in the log and do not reach the caller as errors.
 */
#include "gameplay/ghost_store.h"

#include "engine/util/file_writer.h"
#include "engine/util/log.h"
#include "engine/util/regular_file.h"
#include "engine/util/settings_store.h"

namespace Skipmoor {

namespace {

constexpr const char* FOLDER = "ghosts";

std::string FileName(const std::string& levelKey) { return levelKey + ".ghost"; }

// The data folder, where "ghosts" is made on the first save and never reached through a link.
Engine::FileArea DataArea() { return Engine::FileArea(GhostStore::Folder().parent_path()); }

// IsOpen is asked first, so the store is not touched here while it is closed.
bool MayWrite() { return Engine::Settings::IsOpen() && !Engine::Settings::Store().IsReadOnly(); }

void SetAside(const std::string& levelKey, const std::string& why) {
    const std::filesystem::path file = GhostStore::Folder() / FileName(levelKey);
    const std::string aside = FileName(levelKey) + ".unreadable";
    const std::filesystem::path folder = FOLDER;
    const Engine::FileArea area = DataArea();
    // The steps run in order and stop at the first that fails: an earlier file set aside is
    // removed to free the name, then the bad one is moved there. The log line tells which way it
    // ended.
    const bool moved = MayWrite() && area.Remove(folder / aside) &&
                       area.Move(folder / FileName(levelKey), folder / aside);
    Engine::Log::Error("Ghost file " + file.string() + " is unreadable (" + why + "); " +
                       (moved ? "set aside as " + aside : std::string("left as it is")) +
                       ", the level plays without it");
}

}  // namespace

std::filesystem::path GhostStore::Folder() {
    return Engine::Settings::Store().Path().parent_path() / FOLDER;
}

std::optional<Attempts::GhostRun> GhostStore::Load(const std::string& levelKey) {
    const Engine::FileRead read =
        Engine::ReadRegularFile(Folder() / FileName(levelKey), {MAX_FILE_SIZE});
    // A level without a ghost yet is the ordinary case, so it is not logged.
    if (read.Result == Engine::FileRead::Outcome::Missing) return std::nullopt;
    if (!read.IsRead()) {
        SetAside(levelKey, read.Reason);
        return std::nullopt;
    }
    // Bytes that were read well may still not decode; that error takes the same way as a failed
    // read.
    try {
        return Attempts::GhostRun::Decode(read.Bytes);
    } catch (const Attempts::GhostError& error) {
        SetAside(levelKey, error.what());
        return std::nullopt;
    }
}

void GhostStore::Save(const std::string& levelKey, const Attempts::GhostRun& run) {
    if (!MayWrite()) return;
    const Engine::FileOutcome saved =
        DataArea().Write(std::filesystem::path(FOLDER) / FileName(levelKey), run.Encode());
    if (!saved) Engine::Log::Error("The best run's ghost is not kept: " + saved.Reason);
}

}  // namespace Skipmoor
