#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using platform::Connection;
using platform::Event;
using platform::EventView;
using platform::ScopedConnection;

TEST(EventTest, RaiseUsesASnapshot) {
    Event<int> e;
    std::vector<std::string> calls;
    Connection second;
    platform::ConnectionBag kept;
    kept += e.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Disconnect();                                        // removed during the raise: skipped
        kept += e.Subscribe([&](int) { calls.push_back("late"); }); // added during the raise: next time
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
    ScopedConnection throwing = e.Subscribe([] { throw std::runtime_error("handler"); });
    ScopedConnection counting = e.Subscribe([&] { ++after; });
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

template <class T>
concept Raisable = requires(T& e) {
    e.Raise(1);
};
template <class T>
concept Clearable = requires(T& e) {
    e.Clear();
};

// What an owner exposes: listeners subscribe through the view; only the owner raises and clears.
class Owner {
    static inline Event<int> changed;

public:
    static inline const EventView<int> Changed{changed};
    static void Change(int value) { changed.Raise(value); }
    static void Forget() { changed.Clear(); }
};

TEST(EventTest, AViewListensButCannotRaiseOrClear) {
    static_assert(Raisable<Event<int>> && Clearable<Event<int>>);
    static_assert(!Raisable<decltype(Owner::Changed)> && !Clearable<decltype(Owner::Changed)>);
    std::vector<int> heard;
    {
        ScopedConnection c = Owner::Changed.Subscribe([&](int v) { heard.push_back(v); });
        EXPECT_TRUE(Owner::Changed.HasSubscribers());
        Owner::Change(3);
    }
    EXPECT_FALSE(Owner::Changed.HasSubscribers());
    Owner::Change(4);
    Connection kept = Owner::Changed.Subscribe([&](int v) { heard.push_back(v); });
    Owner::Changed.Unsubscribe(kept);
    Owner::Change(5);
    EXPECT_EQ(heard, std::vector<int>{3});
    Owner::Forget();
}
