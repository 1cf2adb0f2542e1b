// Handler identity: the same object and member function make equal
// handlers; event sources call each subscribed handler once, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/event_source.h"

namespace {

using namespace platform;

struct Ping {
    int value = 0;
};

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void first(const Ping& p) { log->push_back(name + ".first " + std::to_string(p.value)); }
    void second(const Ping&) { log->push_back(name + ".second"); }
};

TEST(Handlers, AreEqualExactlyWhenObjectAndMemberAgree) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    const int key1 = 0, key2 = 0;
    auto noop = [](const Ping&) {};
    struct Case {
        Handler<Ping> left;
        Handler<Ping> right;
        bool equal;
    } cases[] = {
        {{&a, &Listener::first}, {&a, &Listener::first}, true},
        {{&a, &Listener::first}, {&b, &Listener::first}, false},
        {{&a, &Listener::first}, {&a, &Listener::second}, false},
        {{&key1, noop}, {&key1, noop}, true},
        {{&key1, noop}, {&key2, noop}, false},
        {{&a, &Listener::first}, {&a, noop}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].left == cases[i].right, cases[i].equal) << "case " << i;
}

TEST(Handlers, RunInSubscriptionOrderOnceEach) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    EventSource<Ping> source;
    source.subscribe({&a, &Listener::first});
    source.subscribe({&b, &Listener::first});
    source.subscribe({&a, &Listener::first});
    source.subscribe({&a, &Listener::second});
    source.fire({7});
    EXPECT_EQ(log, (std::vector<std::string>{"a.first 7", "b.first 7", "a.second"}));
}

TEST(Handlers, ChangesDuringDeliveryTakeEffectSafely) {
    // A handler that unsubscribes a later one keeps it from running; one
    // subscribed during delivery waits for the next event.
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    EventSource<Ping> source;
    const int key = 0;
    source.subscribe({&key, [&](const Ping&) {
                          source.unsubscribe({&a, &Listener::first});
                          source.subscribe({&b, &Listener::second});
                      }});
    source.subscribe({&a, &Listener::first});
    source.fire({1});
    EXPECT_TRUE(log.empty());
    source.fire({2});
    EXPECT_EQ(log, (std::vector<std::string>{"b.second"}));
}

TEST(Handlers, ASourceDestroyedByItsOwnHandlerStopsDelivering) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    auto* source = new EventSource<Ping>;
    const int key = 0;
    source->subscribe({&key, [&](const Ping&) { delete source; }});
    source->subscribe({&a, &Listener::first});
    source->fire({1});
    EXPECT_TRUE(log.empty());
}

}  // namespace
