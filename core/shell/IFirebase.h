#pragma once
// IFirebase: the analytics sink: named events with no parameter or one number or text parameter.

#include <string>

class IFirebase {
public:
    virtual ~IFirebase() = default;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& parameterValue) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) = 0;
};
