#pragma once
// The base of every placeable level component, and the class-wide events the pieces announce
// their consequences through.
#include "engine/component.h"
#include "engine/event.h"

namespace Skipmoor {

// Marks a component as a piece of the level; it has no members.
class LevelPiece : public Engine::Component {};

// The class-wide event type of a delegate type: EventOf<void(std::string)> is Event<std::string>.
template <class Delegate>
struct EventFor;
template <class... Args>
struct EventFor<void(Args...)> {
    using Type = Engine::Event<Args...>;
};
template <class Delegate>
using EventOf = typename EventFor<Delegate>::Type;

}  // namespace Skipmoor
