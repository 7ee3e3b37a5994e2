#include "platform/anim/AnimatorController.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

const char* Valid = R"({
  "name": "Door",
  "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Locks", "type": "int", "default": 2}],
  "layers": [{
    "name": "Base", "defaultState": "Closed",
    "states": [
      {"name": "Opening", "length": 0.5, "next": "Wide",
       "events": [{"normalizedTime": 1.0, "function": "OnOpened", "string": "creak", "int": 3, "float": 0.5}]},
      {"name": "Closed", "length": 1.0, "loop": true},
      {"name": "Wide", "length": 2.0, "speed": 0.5}
    ],
    "transitions": [
      {"from": "Closed", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "trigger"},
                                                       {"parameter": "Locks", "mode": "less", "threshold": 1}]},
      {"to": "Closed", "conditions": [{"parameter": "Locks", "mode": "greater", "threshold": 5}],
       "canTransitionToSelf": false},
      {"from": "Wide", "to": "Closed", "exitTime": 1.0}
    ]
  }]
})";

TEST(AnimatorControllerJson, ReadsEverything) {
    auto c = AnimatorController::FromText(Valid, "door.json");
    EXPECT_EQ(c->name, "Door");
    ASSERT_EQ(c->parameters.size(), 2u);
    EXPECT_EQ(c->parameters[1].defaultInt, 2);
    ASSERT_EQ(c->layers.size(), 1u);
    const auto& base = c->layers[0];
    EXPECT_EQ(base.DefaultStateIndex(), 1);
    const auto& opening = base.states[0];
    EXPECT_EQ(opening.next, "Wide");
    ASSERT_EQ(opening.events.size(), 1u);
    EXPECT_DOUBLE_EQ(opening.EventSeconds(opening.events[0]), 0.5);
    EXPECT_EQ(opening.events[0].stringParameter, "creak");
    EXPECT_EQ(opening.events[0].intParameter, 3);
    EXPECT_FLOAT_EQ(base.states[2].speed, 0.5f);
    ASSERT_EQ(base.transitions.size(), 3u);
    EXPECT_EQ(base.transitions[0].conditions[0].mode, AnimatorConditionMode::If);
    EXPECT_FALSE(base.transitions[1].from.has_value());
    EXPECT_FALSE(base.transitions[1].canTransitionToSelf);
    EXPECT_EQ(base.transitions[2].exitTime, 1.0);
}

struct BadCase {
    const char* what;
    const char* json;
    const char* message;
};

TEST(AnimatorControllerJson, RejectsBadDocumentsNamingTheProblem) {
    const BadCase cases[] = {
        {"not JSON", "{", "'bad.json' is not valid JSON"},
        {"not an object", "[]", "the document: must be an object"},
        {"layers not an array", R"({"layers": {}})", "\"layers\" must be an array"},
        {"state without length", R"({"layers": [{"states": [{"name": "A"}]}]})",
         "layers[0].states[0]: \"length\" is missing"},
        {"length as text", R"({"layers": [{"states": [{"name": "A", "length": "1"}]}]})",
         "\"length\" must be a number"},
        {"zero length", R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})", "state 'A': length must be"},
        {"unknown next", R"({"layers": [{"states": [{"name": "A", "length": 1, "next": "B"}]}]})",
         "next state 'B' does not exist"},
        {"duplicate state", R"({"layers": [{"states": [{"name": "A", "length": 1}, {"name": "A", "length": 1}]}]})",
         "unique ('A')"},
        {"event past the end",
         R"({"layers": [{"states": [{"name": "A", "length": 1, "events": [{"time": 2, "function": "F"}]}]}]})",
         "event 'F' lies outside the state"},
        {"event with both times",
         R"({"layers": [{"states": [{"name": "A", "length": 1, "events": [{"time": 0, "normalizedTime": 0, "function": "F"}]}]}]})",
         "either \"time\" or \"normalizedTime\""},
        {"event without function", R"({"layers": [{"states": [{"name": "A", "length": 1, "events": [{"time": 0}]}]}]})",
         "\"function\" is missing"},
        {"unknown parameter type", R"({"parameters": [{"name": "P", "type": "string"}]})",
         "unknown parameter type \"string\""},
        {"unknown default state", R"({"layers": [{"defaultState": "X", "states": [{"name": "A", "length": 1}]}]})",
         "default state 'X' does not exist"},
        {"transition to nowhere",
         R"({"layers": [{"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
         "transition 0: state 'B' does not exist"},
        {"condition on a missing parameter",
         R"({"layers": [{"states": [{"name": "A", "length": 1}], "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "if"}]}]}]})",
         "parameter 'P' does not exist"},
        {"greater on a bool",
         R"({"parameters": [{"name": "P", "type": "bool"}], "layers": [{"states": [{"name": "A", "length": 1}], "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "greater"}]}]}]})",
         "does not suit a bool parameter"},
        {"unknown mode",
         R"({"parameters": [{"name": "P", "type": "bool"}], "layers": [{"states": [{"name": "A", "length": 1}], "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "maybe"}]}]}]})",
         "unknown condition mode \"maybe\""},
        {"transition without conditions or exit time",
         R"({"layers": [{"states": [{"name": "A", "length": 1}], "transitions": [{"from": "A", "to": "A"}]}]})",
         "needs conditions or an exit time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            AnimatorController::FromText(c.json, "bad.json");
            ADD_FAILURE() << "no error";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
        }
    }
}

TEST(AnimatorControllerJson, AMissingAssetIsADataError) {
    EXPECT_THROW(AnimatorController::Load("anim/none"), DataError);
}

} // namespace
