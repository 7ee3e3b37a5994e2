#include "framework/util/ProcessorBase.h"
#include "framework/util/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Tasks name an executor key; executors record the task and decide when to go on.
class TestProcessor : public Zentrok::ProcessorBase<std::string, std::string, std::function<void(TestProcessor&)>> {
public:
    std::vector<std::string> processed;

protected:
    void ProcessTask() override {
        processed.push_back(TaskCurrent);
        auto key = TaskCurrent.substr(0, 1);
        EntityRegistry.GetEntity(key)(*this);
    }
};

TEST(ProcessorBaseTest, SynchronousChainRunsInOrderAndTerminatesOnce) {
    TestProcessor p;
    int terminated = 0;
    platform::ScopedConnection ended = p.OnTerminated.Subscribe([&] { ++terminated; });
    p.AddComponent("A", [](TestProcessor& q) { q.ProcessNextTask(); });
    p.LaunchTasksWith({"A1", "A2", "A3"});
    EXPECT_EQ(p.processed, (std::vector<std::string>{"A1", "A2", "A3"}));
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(p.taskCounter, 0);
    EXPECT_TRUE(p.taskSequence.empty());
    EXPECT_EQ(p.TaskCurrent, "A3");

    p.ProcessNextTask(); // idle: announces the end again
    EXPECT_EQ(terminated, 2);
    p.LaunchTasksWith({});
    EXPECT_EQ(terminated, 3);
}

TEST(ProcessorBaseTest, InsertSplicesAfterTheRunningTask) {
    TestProcessor p;
    int terminated = 0;
    platform::ScopedConnection ended = p.OnTerminated.Subscribe([&] { ++terminated; });
    p.AddComponent("W", [](TestProcessor&) {}); // waits for someone to go on
    p.AddComponent("S", [](TestProcessor& q) {
        q.InsertTasks({"WX", "WY"});
        EXPECT_EQ(q.TaskCurrent, "WX");
        q.ProcessNextTask();
    });
    p.LaunchTasksWith({"SA", "WB", "WC"});
    while (terminated == 0) {
        p.ProcessNextTask();
    }
    EXPECT_EQ(p.processed, (std::vector<std::string>{"SA", "WX", "WY", "WB", "WC"}));

    // Nothing left and nothing to insert: no change, no index error.
    p.InsertTasks({});
    EXPECT_TRUE(p.taskSequence.empty());
    EXPECT_EQ(p.taskCounter, 0);
}

TEST(ProcessorBaseTest, RelaunchReplacesTheRunningSequenceSilently) {
    TestProcessor p;
    int terminated = 0;
    platform::ScopedConnection ended = p.OnTerminated.Subscribe([&] { ++terminated; });
    p.AddComponent("W", [](TestProcessor&) {});
    p.LaunchTasksWith({"W1", "W2"});
    p.LaunchTasksWith({"W3"});
    EXPECT_EQ(terminated, 0);
    p.ProcessNextTask();
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(p.processed, (std::vector<std::string>{"W1", "W3"}));
}

TEST(EntityRegistryTest, MessagesNameTheKeyOrItsType) {
    Zentrok::EntityRegistry<std::string, int> r;
    r.AddEntity("Dialog", 1);
    struct Case {
        std::function<void()> call;
        std::string message;
        bool invalidOperation;
    };
    std::vector<Case> cases = {
        {[&] { r.AddEntity("Dialog", 2); }, "已註冊的實體識別: Dialog", true},
        {[&] { r.RemoveEntity("Role"); }, "未註冊的實體識別: Role", false},
        {[&] { r.GetEntity("Role"); }, "未註冊的實體識別: String", false},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.message;
        } catch (const platform::InvalidOperationError& e) {
            EXPECT_TRUE(c.invalidOperation);
            EXPECT_EQ(e.what(), c.message);
        } catch (const platform::NullReferenceError& e) {
            EXPECT_FALSE(c.invalidOperation);
            EXPECT_EQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(r.GetEntity("Dialog"), 1);
    Zentrok::EntityRegistry<int, int> ints;
    EXPECT_THROW(
        try { ints.GetEntity(3); } catch (const platform::NullReferenceError& e) {
            EXPECT_STREQ(e.what(), "未註冊的實體識別: Int32");
            throw;
        },
        platform::NullReferenceError);
}

class Listeners : public Zentrok::SerializableDictionary<std::string, int> {};

TEST(SerializableDictionaryTest, MirrorsAndRebuilds) {
    Listeners d;
    d.Add("b", 2);
    d.Add("a", 1);
    EXPECT_THROW(d.Add("a", 5), platform::ArgumentError);
    EXPECT_THROW([[maybe_unused]] const int missing = d["zz"], platform::KeyNotFoundError);
    // The indexer's set adds a missing key at the end and replaces a present one in place.
    d["c"] = 3;
    d["b"] = 20;
    d["a"] = d["c"];
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(d.Values(), (std::vector<int>{20, 3, 3}));
    EXPECT_TRUE(d.Remove("c"));
    d["b"] = 2;
    d["a"] = 1;
    d.OnBeforeSerialize();
    EXPECT_EQ(d.keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(d.values, (std::vector<int>{2, 1}));

    Listeners loaded;
    loaded.keys = d.keys;
    loaded.values = d.values;
    loaded.OnAfterDeserialize();
    EXPECT_EQ(loaded["b"], 2);
    EXPECT_EQ(loaded.Count(), 2);

    Listeners bad;
    bad.Add("x", 1);
    bad.keys = {"a", "b", "c"};
    bad.values = {1, 2};
    try {
        bad.OnAfterDeserialize();
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "there are 3 keys and 2 values after deserialization. Make sure that both key and value "
                               "types are serializable.");
    }
    EXPECT_EQ(bad.Count(), 0);

    Listeners dup;
    dup.keys = {"a", "b", "a"};
    dup.values = {1, 2, 3};
    EXPECT_THROW(dup.OnAfterDeserialize(), platform::ArgumentError);
    EXPECT_EQ(dup.Count(), 2);
}

} // namespace
