#pragma once
// Log: info, warning and error lines, kept in a ring for tests and state dumps, echoed to stderr.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, None = 3 };

struct LogLine {
    LogLevel level;
    long frame;
    std::string text;
};

class Log {
public:
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
    static void Write(LogLevel level, const std::string& text);

    // Lines at or above this level are echoed to stderr (tests keep it quiet).
    static void SetEchoLevel(LogLevel level);
    static LogLevel EchoLevel();

    // Every line since the last Clear (bounded), oldest first.
    static std::vector<LogLine> Lines();
    static std::vector<LogLine> Recent(std::size_t count);
    static bool Contains(const std::string& fragment);
    static bool Contains(LogLevel level, const std::string& fragment);
    static std::size_t Count(LogLevel level);
    static void Clear();

    // Extra listeners (the runner's log-expect), called for every line.
    static int AddSink(std::function<void(const LogLine&)> sink);
    static void RemoveSink(int id);

    static const char* LevelName(LogLevel level);
    static void Reset();

private:
    // Lines kept for Lines, Recent and Contains. A long run logs a few lines at every periodic save; keeping
    // 20,000 of them made a day's run hold a megabyte more than an hour's.
    static constexpr std::size_t MaxLines = 2000;
};

} // namespace platform
