#include "platform/core/Log.h"

#include "platform/core/Time.h"

#include <iostream>
#include <map>

namespace platform {

namespace {
struct LogState {
    std::deque<LogLine> lines;
    LogLevel echo = LogLevel::Warning;
    std::map<int, std::function<void(const LogLine&)>> sinks;
    int nextSink = 0;
    std::size_t counts[3] = {0, 0, 0};
};
LogState& S() {
    static LogState state;
    return state;
}
} // namespace

void Log::Info(const std::string& text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(const std::string& text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(const std::string& text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, const std::string& text) {
    auto& s = S();
    LogLine line{level, Time::frameCount, text};
    s.lines.push_back(line);
    if (s.lines.size() > MaxLines) {
        s.lines.pop_front();
    }
    if (level != LogLevel::None) {
        ++s.counts[static_cast<int>(level)];
    }
    if (level >= s.echo && level != LogLevel::None) {
        std::cerr << "[" << LevelName(level) << "] " << text << "\n";
    }
    // Copy: a sink may remove itself.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) {
        sink(line);
    }
}

void Log::SetEchoLevel(LogLevel level) {
    S().echo = level;
}
LogLevel Log::EchoLevel() {
    return S().echo;
}

std::vector<LogLine> Log::Lines() {
    return {S().lines.begin(), S().lines.end()};
}

std::vector<LogLine> Log::Recent(std::size_t count) {
    const auto& lines = S().lines;
    std::size_t start = lines.size() > count ? lines.size() - count : 0;
    return {lines.begin() + static_cast<std::ptrdiff_t>(start), lines.end()};
}

bool Log::Contains(const std::string& fragment) {
    for (const auto& line : S().lines) {
        if (line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool Log::Contains(LogLevel level, const std::string& fragment) {
    for (const auto& line : S().lines) {
        if (line.level == level && line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t Log::Count(LogLevel level) {
    if (level == LogLevel::None) {
        return 0;
    }
    return S().counts[static_cast<int>(level)];
}

void Log::Clear() {
    S().lines.clear();
    for (auto& c : S().counts) {
        c = 0;
    }
}

int Log::AddSink(std::function<void(const LogLine&)> sink) {
    int id = ++S().nextSink;
    S().sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    S().sinks.erase(id);
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::None:
        return "none";
    }
    return "?";
}

void Log::Reset() {
    Clear();
    S().sinks.clear();
}

} // namespace platform
