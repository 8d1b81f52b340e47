/*
 * Drives coroutines frame by frame for one world. A co_await goes through an await_transform
 * overload that records in the promise what is being waited for; Tick later compares that record
 * with the frame and scaled time and calls Resume. Resume runs the coroutine to its next
 * suspension and passes it to Finish once it has ended, thrown or been asked to stop. Finish
 * destroys the frame and resumes whoever awaited it, so these calls can nest and change _entries
 * under a caller's loop.
 */
#include "engine/sequence.h"

#include <algorithm>
#include <string>

#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/util/log.h"
#include "engine/world.h"

namespace Engine {

compat::suspend_always Sequence::promise_type::await_transform(NextFrame) {
    Wait = WaitKind::Frame;
    WaitFrame = World::Current().FrameCount();
    return {};
}

compat::suspend_always Sequence::promise_type::await_transform(WaitForSeconds wait) {
    World& world = World::Current();
    Wait = WaitKind::Seconds;
    WaitFrame = world.FrameCount();
    ResumeAt = world.GetClock().ScaledTime + wait.Seconds;
    return {};
}

Sequence::promise_type::SequenceAwaiter Sequence::promise_type::await_transform(
    const SequenceHandle& handle) {
    Wait = WaitKind::Sequence;
    // An empty handle has no status, so an already stopped one stands in: await_ready then returns
    // true and the caller goes on without suspending.
    Awaited = handle.Status()
                  ? handle.Status()
                  : std::make_shared<SequenceStatus>(SequenceStatus{SequenceState::Stopped, false});
    return {Awaited};
}

Sequence::promise_type::SequenceAwaiter Sequence::promise_type::await_transform(
    Sequence&& sequence) {
    // The child runs to its first wait here, before the parent's Awaited names it. If it ends at
    // once, the awaiter finds it ended and the parent does not suspend.
    SequenceHandle child = World::Current().Sequences().Start(std::move(sequence), Owner);
    return await_transform(child);
}

SequenceScheduler::~SequenceScheduler() {
    for (Sequence::Handle handle : _entries) handle.destroy();
}

SequenceHandle SequenceScheduler::Start(Sequence sequence, Component* owner) {
    Sequence::Handle handle = sequence.Release();
    handle.promise().Owner = owner;
    // Taken before the first run, which may end the sequence and destroy the promise that holds
    // Status.
    SequenceHandle result(handle.promise().Status);
    _entries.push_back(handle);
    Resume(handle);
    return result;
}

void SequenceScheduler::Resume(Sequence::Handle handle) {
    Sequence::promise_type& promise = handle.promise();
    promise.Wait = Sequence::WaitKind::None;
    promise.Awaited.reset();
    _executing.push_back(handle);
    handle.resume();
    _executing.pop_back();
    if (promise.Status->StopRequested && !promise.Error) {
        Finish(handle, SequenceState::Stopped);
    } else if (promise.Error) {
        std::string where = promise.Owner ? promise.Owner->Owner().Name() : std::string("sequence");
        try {
            std::rethrow_exception(promise.Error);
        } catch (const std::exception& error) {
            Log::Error(where + ": " + error.what());
        } catch (...) {
            Log::Error(where + ": unknown error in a sequence");
        }
        Finish(handle, SequenceState::Stopped);
    } else if (handle.done()) {
        Finish(handle, SequenceState::Done);
    }
}

void SequenceScheduler::Finish(Sequence::Handle handle, SequenceState state) {
    auto it = std::find(_entries.begin(), _entries.end(), handle);
    // A handle missing from the list has been destroyed already; going on would destroy it twice.
    if (it == _entries.end()) return;
    _entries.erase(it);
    // This copy keeps the status alive past destroy(), and the state is set before waiters resume
    // so that they see the end.
    std::shared_ptr<SequenceStatus> status = handle.promise().Status;
    status->State = state;
    handle.destroy();
    ResumeWaitersOf(status.get());
}

void SequenceScheduler::ResumeWaitersOf(const SequenceStatus* status) {
    // A parent resumes in the same pass as the sequence it awaited ends.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Sequence::Handle waiter = _entries[i];
        if (waiter.promise().Wait == Sequence::WaitKind::Sequence &&
            waiter.promise().Awaited.get() == status) {
            // Resume clears Wait and Awaited before running the waiter, so the restarted search
            // does not match it again for this wait.
            Resume(waiter);
            i = static_cast<size_t>(-1);  // the list may have changed: look again from the start
        }
    }
}

bool SequenceScheduler::IsDue(const Sequence::promise_type& promise, int64_t frame,
                              double scaledTime) const {
    switch (promise.Wait) {
        case Sequence::WaitKind::Frame: return frame > promise.WaitFrame;
        case Sequence::WaitKind::Seconds:
            // A wait of 0 seconds made in frame 10 is due in frame 11 at the earliest.
            return frame > promise.WaitFrame && scaledTime >= promise.ResumeAt;
        case Sequence::WaitKind::Sequence: return promise.Awaited->State != SequenceState::Running;
        case Sequence::WaitKind::None: return false;
    }
    return false;
}

void SequenceScheduler::Tick(int64_t frame, double scaledTime) {
    std::vector<Sequence::Handle> snapshot = _entries;
    for (Sequence::Handle handle : snapshot) {
        // An earlier entry may have ended this one and freed its frame, so look it up before
        // touching the promise.
        if (std::find(_entries.begin(), _entries.end(), handle) == _entries.end()) continue;
        Sequence::promise_type& promise = handle.promise();
        if (promise.Status->StopRequested) {
            Finish(handle, SequenceState::Stopped);
        } else if (IsDue(promise, frame, scaledTime)) {
            Resume(handle);
        }
    }
}

void SequenceScheduler::StopOwnedBy(const Component* owner) {
    // Collected first, since Finish erases from _entries.
    std::vector<Sequence::Handle> owned;
    for (Sequence::Handle handle : _entries)
        if (handle.promise().Owner == owner) owned.push_back(handle);
    for (Sequence::Handle handle : owned) {
        // A sequence that stops its own owner ends when it next suspends, not under its own feet.
        if (std::find(_executing.begin(), _executing.end(), handle) != _executing.end())
            handle.promise().Status->StopRequested = true;
        else Finish(handle, SequenceState::Stopped);
    }
}

}  // namespace Engine
