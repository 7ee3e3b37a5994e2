#pragma once
// AnalyticsSink: where the game's analytics events go. It keeps every call (tests and state dumps read
// them) and writes each to the log; nothing leaves the device.
//
// Stand-in: the analytics interface (IFirebase behind GameUtility::Firebase) comes with the advert
// service. It has the same four LogEvent forms, so callers switch over one line each.

#include <optional> // parameterless events
#include <string>   // names
#include <variant>  // parameter values
#include <vector>   // the calls so far

struct AnalyticsCall {
    std::string name;
    // Empty for an event without a parameter.
    std::string parameterName;
    std::variant<std::monostate, double, std::string, int> parameterValue;

    bool operator==(const AnalyticsCall&) const = default;
};

class AnalyticsSink {
public:
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue);
    static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
    static void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue);

    // Every call since the world started, oldest first.
    static const std::vector<AnalyticsCall>& Calls();
    static void Clear();

private:
    static void Record(AnalyticsCall call);
};
