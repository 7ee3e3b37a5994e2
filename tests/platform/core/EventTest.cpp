#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using platform::Connection;
using platform::Event;
using platform::ScopedConnection;

TEST(EventTest, RaiseUsesASnapshot) {
    Event<int> e;
    std::vector<std::string> calls;
    Connection second;
    e.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Disconnect();                                // removed during the raise: skipped
        e.Subscribe([&](int) { calls.push_back("late"); }); // added during the raise: next time
    });
    second = e.Subscribe([&](int) { calls.push_back("second"); });
    e.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    calls.clear();
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late"}));
}

TEST(EventTest, HandlerExceptionReachesTheRaiser) {
    Event<> e;
    int after = 0;
    e.Subscribe([] { throw std::runtime_error("handler"); });
    e.Subscribe([&] { ++after; });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(EventTest, ScopedConnectionsAndDeadEvents) {
    int calls = 0;
    Event<> e;
    {
        ScopedConnection c = e.Subscribe([&] { ++calls; });
        EXPECT_TRUE(e.HasSubscribers());
        e.Raise();
    }
    EXPECT_FALSE(e.HasSubscribers());
    e.Raise();
    EXPECT_EQ(calls, 1);

    ScopedConnection outlives;
    {
        Event<> shortLived;
        outlives = shortLived.Subscribe([] {});
    }
    outlives.Disconnect(); // the event is gone: a harmless no-op
    Connection none;
    e.Unsubscribe(none);
}
