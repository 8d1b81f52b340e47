#pragma once
// A worker: takes pending uploads from the store one at a time and checks each (upload_check.h)
// in a copy of this process with caps on its CPU time, memory and wall time, so that no level,
// however hostile, can take the worker down or hold it: a copy that runs out of any of them, or
// crashes, rejects its upload with that reason. Only for a process that runs a single thread
// (each check is a fork).
#include <chrono>
#include <functional>

#include "catalogue/catalogue_store.h"
#include "catalogue/upload_check.h"
#include "engine/process/resource_limits.h"

namespace Skipmoor::Catalogue {

struct WorkerSettings {
    CheckSettings Check;
    Engine::ResourceLimits Limits{std::chrono::seconds(60), size_t{2} << 30};
    // Wall time of one check beyond the bot's own search limit.
    std::chrono::seconds Spare{20};
    // How long an idle worker waits before it looks for an upload again.
    std::chrono::milliseconds Idle{200};
    // A claim older than this belongs to a worker that died; another takes it.
    int64_t StaleSeconds = 600;
    std::function<int64_t()> Now;
};

// Checks one pending upload, if any; false when none waits.
bool CheckNextUpload(CatalogueStore& store, const WorkerSettings& settings);

// Checks uploads as they come, for as long as keepGoing says.
void RunWorker(CatalogueStore& store, const WorkerSettings& settings,
               const std::function<bool()>& keepGoing);

}  // namespace Skipmoor::Catalogue
