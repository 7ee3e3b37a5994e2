#pragma once
// RecordingFirebase: an analytics sink that keeps every event, installed as the run's sink so tests can
// read what the game sent.

#include "core/shell/IFirebase.h"

#include <string>
#include <variant>
#include <vector>

namespace testing_support {

struct AnalyticsCall {
    std::string name;
    // Empty for an event without a parameter.
    std::string parameterName;
    std::variant<std::monostate, double, std::string, int> parameterValue;

    bool operator==(const AnalyticsCall&) const = default;
};

class RecordingFirebase : public IFirebase {
public:
    void LogEvent(const std::string& name) override { calls.push_back({name, "", std::monostate{}}); }
    void LogEvent(const std::string& name, const std::string& parameterName, double value) override {
        calls.push_back({name, parameterName, value});
    }
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value) override {
        calls.push_back({name, parameterName, value});
    }
    void LogEvent(const std::string& name, const std::string& parameterName, int value) override {
        calls.push_back({name, parameterName, value});
    }

    std::vector<AnalyticsCall> calls;
};

// Installs a fresh recorder as the run's sink.
void RecordAnalytics();
// What the installed recorder holds; empty when the sink is not a recorder.
const std::vector<AnalyticsCall>& RecordedAnalytics();

} // namespace testing_support
