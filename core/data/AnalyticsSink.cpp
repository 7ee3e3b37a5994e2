#include "core/data/AnalyticsSink.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"

#include <utility>

namespace {
std::vector<AnalyticsCall>& CallList() {
    static std::vector<AnalyticsCall> calls;
    return calls;
}
platform::StaticReset reset("AnalyticsSink", [] { CallList().clear(); });

std::string ValueText(const AnalyticsCall& call) {
    if (const auto* d = std::get_if<double>(&call.parameterValue)) {
        return platform::Format("{0}", *d);
    }
    if (const auto* s = std::get_if<std::string>(&call.parameterValue)) {
        return *s;
    }
    if (const auto* i = std::get_if<int>(&call.parameterValue)) {
        return platform::Format("{0}", *i);
    }
    return "";
}
} // namespace

void AnalyticsSink::LogEvent(const std::string& name) {
    Record({name, "", std::monostate{}});
}

void AnalyticsSink::LogEvent(const std::string& name, const std::string& parameterName, double parameterValue) {
    Record({name, parameterName, parameterValue});
}

void AnalyticsSink::LogEvent(const std::string& name, const std::string& parameterName,
                             const std::string& parameterValue) {
    Record({name, parameterName, parameterValue});
}

void AnalyticsSink::LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) {
    Record({name, parameterName, parameterValue});
}

const std::vector<AnalyticsCall>& AnalyticsSink::Calls() {
    return CallList();
}

void AnalyticsSink::Clear() {
    CallList().clear();
}

void AnalyticsSink::Record(AnalyticsCall call) {
    if (call.parameterName.empty()) {
        platform::Log::Info("[Analytics] " + call.name);
    } else {
        platform::Log::Info("[Analytics] " + call.name + " " + call.parameterName + "=" + ValueText(call));
    }
    CallList().push_back(std::move(call));
}
