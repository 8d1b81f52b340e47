#pragma once
// Sequences: routines that run over several frames, as C++20 coroutines.
//
//   Sequence Blink(SceneObject& box) {
//       box.SetActive(false);
//       co_await WaitForSeconds{0.5f};   // scaled seconds: frozen while the time scale is 0
//       box.SetActive(true);
//       co_await NextFrame{};            // resumes on the next frame
//       co_await OtherSequence();        // starts it now, resumes after it has ended
//   }
//   component.StartSequence(Blink(box));
//
// A sequence runs at once up to its first wait. It belongs to the component that started it and
// stops when that component's object is destroyed; a stopped sequence's frame is freed at once.
// States: Running until it returns (Done) or is stopped or throws (Stopped).
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>
#include "engine/util/std_compat.h"

namespace Engine {

class Component;
class SequenceScheduler;

enum class SequenceState { Running, Done, Stopped };

struct NextFrame {};
struct WaitForSeconds {
    float Seconds = 0.0f;
};

struct SequenceStatus {
    SequenceState State = SequenceState::Running;
    bool StopRequested = false;
};

// A started sequence, seen from outside: its state, and a way to stop it.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::shared_ptr<SequenceStatus> status) : _status(std::move(status)) {}

    SequenceState State() const { return _status ? _status->State : SequenceState::Stopped; }
    bool IsRunning() const { return State() == SequenceState::Running; }
    // Stops the sequence before its next resumption.
    void Stop() {
        if (_status) _status->StopRequested = true;
    }
    const std::shared_ptr<SequenceStatus>& Status() const { return _status; }

private:
    std::shared_ptr<SequenceStatus> _status;
};

class Sequence {
public:
    enum class WaitKind { None, Frame, Seconds, Sequence };

    struct promise_type {
        WaitKind Wait = WaitKind::None;
        int64_t WaitFrame = 0;  // resume on a frame after this one
        double ResumeAt = 0.0;  // scaled time at which a wait in seconds ends
        std::shared_ptr<SequenceStatus> Awaited;
        std::shared_ptr<SequenceStatus> Status = std::make_shared<SequenceStatus>();
        std::exception_ptr Error;
        Component* Owner = nullptr;

        Sequence get_return_object() {
            return Sequence(compat::coroutine_handle<promise_type>::from_promise(*this));
        }
        compat::suspend_always initial_suspend() noexcept { return {}; }
        compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }

        compat::suspend_always await_transform(NextFrame);
        compat::suspend_always await_transform(WaitForSeconds wait);
        struct SequenceAwaiter {
            std::shared_ptr<SequenceStatus> Status;
            bool await_ready() const noexcept { return Status->State != SequenceState::Running; }
            void await_suspend(compat::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        SequenceAwaiter await_transform(const SequenceHandle& handle);
        SequenceAwaiter await_transform(Sequence&& sequence);
    };
    using Handle = compat::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    Sequence(const Sequence&) = delete;
    ~Sequence() {
        if (_handle) _handle.destroy();
    }

    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(_handle, nullptr); }

private:
    explicit Sequence(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// Runs the sequences of one world. Owned by the world; main thread only.
class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    SequenceHandle Start(Sequence sequence, Component* owner);
    // Resumes every sequence whose wait is over, for the given frame and scaled time.
    void Tick(int64_t frame, double scaledTime);
    // Stops the sequences of a component that is going away.
    void StopOwnedBy(const Component* owner);
    size_t RunningCount() const { return _entries.size(); }

private:
    void Resume(Sequence::Handle handle);
    void Finish(Sequence::Handle handle, SequenceState state);
    void ResumeWaitersOf(const SequenceStatus* status);
    bool IsDue(const Sequence::promise_type& promise, int64_t frame, double scaledTime) const;

    std::vector<Sequence::Handle> _entries;
    std::vector<Sequence::Handle> _executing;  // resumed and not yet suspended, innermost last
};

}  // namespace Engine
