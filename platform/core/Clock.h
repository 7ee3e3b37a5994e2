#pragma once
// DateTime and the injectable wall clock. File write times and "time away" all come from here.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A point in time, microseconds since 1970-01-01 00:00:00 (no zone of its own).
class DateTime {
public:
    constexpr DateTime() = default;
    static constexpr DateTime FromMicros(std::int64_t micros) { return DateTime(micros); }
    static DateTime FromUnixSeconds(double seconds);
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
    // 100 ns ticks since 0001-01-01, the form some saved records use.
    static DateTime FromTicks(std::int64_t ticks);

    std::int64_t Micros() const { return micros_; }
    double UnixSeconds() const { return static_cast<double>(micros_) / 1e6; }
    std::int64_t Ticks() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const; // 0 = Sunday

    DateTime AddSeconds(double seconds) const;
    // The sum when it stays within MinValue to MaxValue (and `seconds` is finite), else nothing.
    std::optional<DateTime> TryAddSeconds(double seconds) const;
    // The clock's range: 0001-01-01T00:00:00Z to 9999-12-31T23:59:59.999999Z, the years the texts can show.
    static constexpr DateTime MinValue() { return DateTime(-62135596800LL * 1000000LL); }
    static constexpr DateTime MaxValue() { return DateTime(253402300800LL * 1000000LL - 1); }
    // Seconds from `other` to this.
    double SecondsSince(const DateTime& other) const { return static_cast<double>(micros_ - other.micros_) / 1e6; }

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;
    // "yyyy-MM-ddTHH:mm:ss.ffffffZ"-style round-trip text.
    std::string ToIso() const;
    // "yyyy-MM-ddTHH:mm:ss", an optional fraction of up to six digits, then "Z" or an offset "+hh:mm" /
    // "-hh:mm" (taken off, so the result is UTC). A date that does not exist (2026-02-30) is refused.
    static bool TryParseIso(const std::string& text, DateTime& out);

    auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t micros) : micros_(micros) {}
    std::int64_t micros_ = 0;
};

// The wall clock. By default it reads the system clock; a host or a test switches it to a manual
// clock that only moves when told (and, under a host, with every frame).
class Clock {
public:
    static DateTime UtcNow();
    static DateTime LocalNow();

    static void SetManual(DateTime utcNow);
    static void UseSystem();
    static bool IsManual();
    // Moves the clock forward (or back, with a negative value) by seconds. ArgumentError when that would
    // leave the clock's range.
    static void Advance(double seconds);

    // Offset of local time from UTC, in seconds.
    static void SetLocalOffset(int seconds);
    static int LocalOffset();

    static void Reset();
};

} // namespace platform
