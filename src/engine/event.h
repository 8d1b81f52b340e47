#pragma once
// Class-wide multicast events. A handler is added and removed by identity (object plus member
// function, or a free function), so removing a handler removes exactly the one that was added.
//
//   static Event<> StartInteractionEvent;
//   StartInteractionEvent.Add(this, &LevelHandlerScene::CollectCoin);
//   StartInteractionEvent.Invoke();
//   StartInteractionEvent.Remove(this, &LevelHandlerScene::CollectCoin);
//
// Handlers added during an Invoke are called from the next Invoke on; a handler removed during
// an Invoke is not called after its removal.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
public:
    template <class T>
    void Add(T* object, void (T::*method)(Args...)) {
        _handlers.push_back(std::make_shared<Handler>(
            Identify(object, method),
            [object, method](Args... args) { (object->*method)(args...); }));
    }
    void Add(void (*function)(Args...)) {
        _handlers.push_back(std::make_shared<Handler>(Identify(nullptr, function), function));
    }
    template <class T>
    void Remove(T* object, void (T::*method)(Args...)) {
        RemoveIdentity(Identify(object, method));
    }
    void Remove(void (*function)(Args...)) { RemoveIdentity(Identify(nullptr, function)); }

    void Invoke(Args... args) {
        auto snapshot = _handlers;
        for (const auto& handler : snapshot)
            if (!handler->Removed) handler->Call(args...);
    }
    size_t Count() const { return _handlers.size(); }
    // Trades handlers with another event of the same kind: a world kept beside the running one
    // has handlers of its own that the running world's pieces must not reach, and back.
    void Exchange(Event& other) noexcept { _handlers.swap(other._handlers); }
    void Clear() {
        for (auto& handler : _handlers) handler->Removed = true;
        _handlers.clear();
    }

private:
    struct Identity {
        const void* Object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> Function{};
        bool operator==(const Identity&) const = default;
    };
    struct Handler {
        Handler(Identity id, std::function<void(Args...)> call) : Id(id), Call(std::move(call)) {}
        Identity Id;
        std::function<void(Args...)> Call;
        bool Removed = false;
    };

    template <class F>
    static Identity Identify(const void* object, F function) {
        static_assert(sizeof(F) <= sizeof(Identity::Function), "unexpected function pointer size");
        Identity id;
        id.Object = object;
        std::memcpy(id.Function.data(), &function, sizeof(F));
        return id;
    }
    // Removes the most recent matching handler, as a multicast delegate does.
    void RemoveIdentity(const Identity& id) {
        for (size_t i = _handlers.size(); i-- > 0;) {
            if (_handlers[i]->Id == id) {
                _handlers[i]->Removed = true;
                _handlers.erase(_handlers.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::vector<std::shared_ptr<Handler>> _handlers;
};

}  // namespace Engine
