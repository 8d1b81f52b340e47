/*
 * Checks that an event calls the handlers added to it and that a handler is removed by its object
 * and method together. Listener counts calls per method, which shows whether a removal hit a
 * neighbour.
 */
#include "engine/event.h"

#include <gtest/gtest.h>

using Engine::Event;

namespace {

struct Listener {
    void Coin() { ++coins; }
    void Other() { ++others; }
    void Hint(const std::string& text) { last = text; }
    int coins = 0;
    int others = 0;
    std::string last;
};

int g_free = 0;
void FreeHandler() { ++g_free; }

TEST(EventTest, RemoveTakesOutExactlyTheHandlerThatWasAdded) {
    Event<> event;
    Listener a, b;
    event.Add(&a, &Listener::Coin);
    event.Add(&a, &Listener::Other);
    event.Add(&b, &Listener::Coin);
    event.Add(&FreeHandler);
    event.Remove(&a, &Listener::Coin);
    event.Invoke();
    EXPECT_EQ(a.coins, 0);
    EXPECT_EQ(a.others, 1);
    EXPECT_EQ(b.coins, 1);
    EXPECT_EQ(g_free, 1);
    event.Remove(&FreeHandler);
    event.Remove(&b, &Listener::Other);  // never added: nothing happens
    event.Invoke();
    EXPECT_EQ(g_free, 1);
    EXPECT_EQ(b.coins, 2);
}

TEST(EventTest, PassesArgumentsAndHonoursRemovalDuringInvoke) {
    Event<const std::string&> event;
    Listener a;
    event.Add(&a, &Listener::Hint);
    event.Invoke("Jump!");
    EXPECT_EQ(a.last, "Jump!");

    Event<> chain;
    Listener b;
    // Runs first and removes the handler that comes after it. The Invoke in progress must already
    // leave that one out, so an event cannot simply call from a copy of its list taken at the
    // start.
    struct Remover {
        Event<>* event;
        Listener* victim;
        void Run() { event->Remove(victim, &Listener::Coin); }
    } remover{&chain, &b};
    chain.Add(&remover, &Remover::Run);
    chain.Add(&b, &Listener::Coin);
    chain.Invoke();
    EXPECT_EQ(b.coins, 0);
    EXPECT_EQ(chain.Count(), 1u);
}

}  // namespace
