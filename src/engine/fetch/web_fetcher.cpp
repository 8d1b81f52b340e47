// The browser's side of engine/fetch: emscripten's fetch, whose callbacks come from the page's
// event loop between frames. They only note the answer; Poll hands it on, as the desktop's does.
#include <emscripten/fetch.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/fetch/http_fetch.h"

namespace Engine {

namespace {

// One request, shared by the fetcher and the browser's callback. The fetcher deletes it after
// delivery; if the fetcher goes while the request is under way, Finish does.
struct Job {
    FetchRequest Request;
    HttpFetcher::Done Whenever;
    FetchReply Reply;
    bool Finished = false;
    // Set when the fetcher went first: the callback frees the job.
    bool Orphan = false;
};

// Serves success and error alike, because emscripten reports statuses such as 404 as errors though
// they carry an answer. Those keep their status and body here.
void Finish(emscripten_fetch_t* fetch) {
    Job* job = static_cast<Job*>(fetch->userData);
    if (fetch->status == 0) {
        job->Reply.Error = "no answer from " + job->Request.Url;
    } else if (fetch->numBytes > job->Request.MaxReplyBytes) {
        job->Reply.Error =
            "the answer is larger than " + std::to_string(job->Request.MaxReplyBytes) + " bytes";
    } else {
        job->Reply.Status = fetch->status;
        job->Reply.Body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    }
    // Closing frees the fetched data, so the body is copied first.
    emscripten_fetch_close(fetch);
    job->Finished = true;
    if (job->Orphan) delete job;
}

class WebFetcher final : public HttpFetcher {
public:
    ~WebFetcher() override {
        for (Job* job : _jobs) {
            // A finished job has no callback to come and can go now; an unfinished one is still
            // pointed to by its fetch.
            if (job->Finished) delete job;
            else job->Orphan = true;
        }
    }

    void Start(const FetchRequest& request, Done done) override {
        auto* job = new Job{request, std::move(done), {}, false, false};
        _jobs.push_back(job);
        // A browser would resolve an address such as "/levels" against the page; here it is
        // refused. The job is queued already finished, so its error comes from Poll and not from
        // within Start.
        if (!request.Url.starts_with("http://") && !request.Url.starts_with("https://")) {
            job->Reply.Error = "not an http:// or https:// address: " + request.Url;
            job->Finished = true;
            return;
        }
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        // The attributes start zeroed and the last byte is left alone, so the method always ends
        // in a zero.
        std::strncpy(attr.requestMethod, job->Request.Method.c_str(),
                     sizeof(attr.requestMethod) - 1);
        // Without this the answer's body would not be in fetch->data for Finish to copy.
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = static_cast<unsigned long>(request.Timeout.count());
        std::vector<const char*> headers;
        for (const auto& [name, value] : job->Request.Headers) {
            headers.push_back(name.c_str());
            headers.push_back(value.c_str());
        }
        // The list is name, value, name, value, closed by a null: one header makes three entries.
        headers.push_back(nullptr);
        attr.requestHeaders = headers.data();
        if (!job->Request.Body.empty()) {
            // Points into the job's own copy, which outlives this call, and not into the caller's
            // request.
            attr.requestData = job->Request.Body.data();
            attr.requestDataSize = job->Request.Body.size();
        }
        attr.userData = job;
        attr.onsuccess = Finish;
        attr.onerror = Finish;
        emscripten_fetch(&attr, job->Request.Url.c_str());
    }

    void Poll(std::chrono::milliseconds /*wait: a page never waits*/) override {
        std::vector<Job*> finished;
        // Finished jobs leave the list before any callback runs. A callback may call Start, which
        // adds to _jobs and would upset a walk over it; such a job waits for a later Poll, even if
        // it is finished at once.
        std::erase_if(_jobs, [&](Job* job) {
            if (!job->Finished) return false;
            finished.push_back(job);
            return true;
        });
        for (Job* job : finished) {
            job->Whenever(job->Reply);
            delete job;
        }
    }

    // Counts finished jobs not yet delivered too, so polling until this is 0 delivers every
    // answer.
    size_t Pending() const override { return _jobs.size(); }

private:
    std::vector<Job*> _jobs;
};

}  // namespace

std::unique_ptr<HttpFetcher> MakeHttpFetcher() { return std::make_unique<WebFetcher>(); }

}  // namespace Engine
