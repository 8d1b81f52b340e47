/*
 * Takes uploads off the store's queue one at a time, checks each in a child process and stores the
 * result as published or rejected. The child keeps the check's memory use and engine state out of
 * the worker. The loop goes straight on after a finished upload and sleeps when none waits or an
 * error was caught.
 */
#include "catalogue/upload_worker.h"

#include <optional>
#include <thread>

#include "catalogue/catalogue_limits.h"
#include "engine/json/json.h"
#include "engine/json/json_writer.h"
#include "engine/process/children.h"
#include "engine/util/log.h"

namespace Skipmoor::Catalogue {

namespace {

// The outcome of the check in a copy of this process under the caps.
CheckOutcome CheckInChild(const std::string& code, const WorkerSettings& settings) {
    std::optional<std::string> answer;
    const int32_t only[] = {0};
    const auto wall = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(settings.Check.SearchSeconds) + settings.Spare);
    Engine::RunInChildren(
        only, 1,
        [&](int32_t) {
            // Called in the child, so the caps bind the check and not the worker; the outcome
            // travels back as JSON text.
            Engine::LimitThisProcess(settings.Limits);
            return Engine::ToJson(CheckUpload(code, settings.Check));
        },
        [&](int32_t, const std::optional<std::string>& text) { answer = text; }, wall);
    // A check that gives no answer counts as a rejection, so a level that exhausts its caps is not
    // tried again.
    if (!answer) {
        return {false, 0.0,
                "the check ran out of time or memory, or failed: the level is too "
                "big or too hard to check",
                ""};
    }
    return Engine::FromJson<CheckOutcome>(*answer, "a check's answer");
}

}  // namespace

bool CheckNextUpload(CatalogueStore& store, const WorkerSettings& settings) {
    const int64_t now = settings.Now();
    // If an exception keeps the result from being stored, the claim stays and the upload can be
    // taken again once it is older than StaleSeconds.
    const std::optional<UploadJob> job = store.Claim(now, now - settings.StaleSeconds);
    if (!job) return false;
    const CheckOutcome outcome = CheckInChild(job->Code, settings);
    if (outcome.Published) {
        store.Publish(job->Id, outcome.RouteSeconds, outcome.ContentHash);
    } else {
        store.Reject(job->Id, outcome.Reason);
    }
    return true;
}

void RunWorker(CatalogueStore& store, const WorkerSettings& settings,
               const std::function<bool()>& keepGoing) {
    // Zero makes the first idle pass forget old events at once; later passes do so at most once a
    // minute.
    int64_t forgotten = 0;
    while (keepGoing()) {
        try {
            if (CheckNextUpload(store, settings)) continue;
        } catch (const std::exception& error) {
            // The database may be back by the next look.
            Engine::Log::Error(std::string("catalogue worker: ") + error.what());
        }
        const int64_t now = settings.Now();
        if (now - forgotten >= 60) {
            store.ForgetEvents(now - EVENT_MEMORY_SECONDS);
            forgotten = now;
        }
        std::this_thread::sleep_for(settings.Idle);
    }
}

}  // namespace Skipmoor::Catalogue
