#pragma once
// DummyFirebase: the analytics sink the game installs; nothing leaves the device, so it drops every
// event.

#include "core/shell/IFirebase.h"

class DummyFirebase : public IFirebase {
public:
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, double) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, int) override {}
};
