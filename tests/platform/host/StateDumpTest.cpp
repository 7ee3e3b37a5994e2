#include "platform/host/StateDump.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/StartHooks.h"
#include "tests/support/GameWorld.h"

#include <filesystem>
#include <fstream>

using namespace platform;
using Json = StateDump::Json;

namespace {

class Spinner : public Component {
public:
    const char* TypeName() const override { return "Spinner"; }
};

class Counter : public Component {
public:
    const char* TypeName() const override { return "Counter"; }
    void Update() override { ++updates; }
    int updates = 0;
};

class StateDumpTest : public testing_support::GameWorld {
protected:
    void BootHome() {
        HostOptions o;
        o.clockStart = DateTime::FromCivil(2026, 5, 4, 12, 0, 0);
        o.setup = [] {
            SceneManager::Register("Home", [] {
                auto& canvas = GameObject::Create("Canvas");
                canvas.AddComponent<Spinner>();
                auto& button = GameObject::Create("Button", &canvas.transform());
                button.transform().localPosition = Vector3(0.1f, -2.5f, 0);
                button.AddComponent<Counter>();
                button.AddComponent<Spinner>();
                GameObject::Create("Hidden", &canvas.transform()).SetActive(false);
                GameObject::Create("Floor");
            });
            StartHooks::Add([] {
                auto& keeper = GameObject::Create("Keeper");
                Object::DontDestroyOnLoad(&keeper);
            });
        };
        Boot(o);
    }
};

TEST_F(StateDumpTest, HeaderShowsFrameTimesClockAndScene) {
    BootHome();
    host().Steps(30);
    Json dump = StateDump::Capture();
    EXPECT_EQ(dump["frame"], 30);
    // 30 steps of 1/30 s sum to just under 1 in binary; the dump shows the second scripts compare with.
    EXPECT_EQ(dump["time"], 1.0);
    EXPECT_EQ(dump["unscaledTime"], 1.0);
    EXPECT_EQ(dump["scene"], "Home");
    // The wall clock moves with the frames, to the microsecond.
    EXPECT_EQ(dump["clock"], "2026-05-04T12:00:01.000000Z");
}

TEST_F(StateDumpTest, ObjectTreeOfEverySceneWithComponentsFlagsAndPositions) {
    BootHome();
    Json dump = StateDump::Capture();
    const Json& home = dump["scenes"]["Home"];
    ASSERT_EQ(home.size(), 2u);
    EXPECT_EQ(home[0]["name"], "Canvas");
    EXPECT_EQ(home[0]["components"], Json::parse(R"(["Transform", "Spinner"])"));
    EXPECT_EQ(home[1]["name"], "Floor");

    const Json& children = home[0]["children"];
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]["name"], "Button");
    EXPECT_EQ(children[0]["components"], Json::parse(R"(["Transform", "Counter", "Spinner"])"));
    // Floats show as written, not as their double expansion.
    EXPECT_EQ(children[0]["localPosition"], Json::parse(R"({"x": 0.1, "y": -2.5, "z": 0})"));
    EXPECT_EQ(children[0]["activeSelf"], true);
    EXPECT_EQ(children[1]["name"], "Hidden");
    EXPECT_EQ(children[1]["activeSelf"], false);

    const Json& persistent = dump["scenes"]["DontDestroyOnLoad"];
    ASSERT_EQ(persistent.size(), 1u);
    EXPECT_EQ(persistent[0]["name"], "Keeper");
}

TEST_F(StateDumpTest, DestroyedObjectsAndComponentsLeaveTheTree) {
    BootHome();
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    Transform* button = roots[0]->transform().Find("Button");
    ASSERT_NE(button, nullptr);
    Object::Destroy(button->GetComponent<Counter>());
    Object::Destroy(roots[1]);
    host().Step();
    Json dump = StateDump::Capture();
    ASSERT_EQ(dump["scenes"]["Home"].size(), 1u);
    EXPECT_EQ(dump["scenes"]["Home"][0]["children"][0]["components"], Json::parse(R"(["Transform", "Spinner"])"));
}

TEST_F(StateDumpTest, LogCarriesTheLastLinesWithLevelAndFrame) {
    BootHome();
    host().Steps(2);
    for (int i = 0; i < 250; ++i) {
        Log::Info("line " + std::to_string(i));
    }
    Log::Warning("last");
    Json log = StateDump::Capture()["log"];
    ASSERT_EQ(log.size(), StateDump::LogLines);
    EXPECT_EQ(log[0]["text"], "line 51");
    EXPECT_EQ(log.back(), Json::parse(R"({"level": "warning", "frame": 2, "text": "last"})"));
}

TEST_F(StateDumpTest, SectionsAddReplaceAndSurviveAFailingOne) {
    BootHome();
    int money = 150;
    StateDump::AddSection("record", [&] { return Json{{"money", money}}; });
    StateDump::AddSection("broken", []() -> Json { throw std::runtime_error("no record yet"); });
    money = 200;
    Json dump = StateDump::Capture();
    EXPECT_EQ(dump["record"]["money"], 200);
    EXPECT_EQ(dump["broken"]["error"], "section 'broken' failed: no record yet");

    StateDump::AddSection("record", [] { return Json("replaced"); });
    EXPECT_EQ(StateDump::Capture()["record"], "replaced");
    StateDump::RemoveSection("broken");
    EXPECT_FALSE(StateDump::Capture().contains("broken"));
}

TEST_F(StateDumpTest, AnObjectsSectionReadsItLiveAndTurnsNullWhenItIsGone) {
    BootHome();
    Counter& counter =
        *SceneManager::GetActiveScene().GetRootGameObjects()[0]->transform().Find("Button")->GetComponent<Counter>();
    StateDump::AddSection(
        "counter", counter, +[](const Counter& c) {
            return Json{{"updates", c.updates}};
        });
    counter.updates = 7;
    EXPECT_EQ(StateDump::Capture()["counter"]["updates"], 7);

    // An object that dies without taking its section away leaves a null, never a read of freed memory.
    Object::Destroy(&counter.gameObject());
    host().Step();
    const Json dump = StateDump::Capture();
    ASSERT_TRUE(dump.contains("counter"));
    EXPECT_TRUE(dump["counter"].is_null());
}

TEST_F(StateDumpTest, BuiltInNamesCannotBeSections) {
    BootHome();
    for (const char* name : {"frame", "scene", "scenes", "log", "clock", ""}) {
        EXPECT_THROW(StateDump::AddSection(name, [] { return Json(1); }), ArgumentError) << name;
    }
}

TEST_F(StateDumpTest, SectionsBelongToOneWorld) {
    BootHome();
    StateDump::AddSection("record", [] { return Json(1); });
    BootHome();
    EXPECT_FALSE(StateDump::HasSection("record"));
    EXPECT_FALSE(StateDump::Capture().contains("record"));
}

TEST_F(StateDumpTest, SectionRegisteredBySetupShowsFromTheFirstFrame) {
    HostOptions o;
    o.setup = [] { StateDump::AddSection("record", [] { return Json{{"level", 3}}; }); };
    Boot(o);
    EXPECT_EQ(StateDump::Capture()["record"]["level"], 3);
}

TEST_F(StateDumpTest, WriteFileReplacesWholeAndLeavesNoTemporary) {
    BootHome();
    const std::string path = DataFolder() + "/dump.json";
    {
        std::ofstream old(path);
        old << "old";
    }
    host().Steps(5);
    StateDump::WriteFile(path);
    std::ifstream in(path);
    Json written = Json::parse(in);
    EXPECT_EQ(written["frame"], 5);
    EXPECT_EQ(written["scenes"]["Home"][0]["name"], "Canvas");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(StateDumpTest, WriteFileNamesTheFileWhenItCannot) {
    BootHome();
    const std::string missing = DataFolder() + "/no/such/folder/dump.json";
    try {
        StateDump::WriteFile(missing);
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("does not exist"), std::string::npos) << e.what();
    }
    EXPECT_THROW(StateDump::WriteFile(DataFolder()), DataError);
}

TEST_F(StateDumpTest, BadUtf8InANameDoesNotLoseTheDump) {
    HostOptions o;
    o.setup = [] { SceneManager::Register("Home", [] { GameObject::Create("bad\xff name"); }); };
    Boot(o);
    const std::string path = DataFolder() + "/dump.json";
    StateDump::WriteFile(path);
    std::ifstream in(path);
    Json written = Json::parse(in);
    EXPECT_EQ(written["scenes"]["Home"][0]["name"], "bad\xef\xbf\xbd name");
}

} // namespace
