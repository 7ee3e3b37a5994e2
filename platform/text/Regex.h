#pragma once
// Regex: PCRE2 patterns in UTF + UCP mode (Unicode \s, \w, \d) with named groups.
//
// Index:
//   RegexError    bad pattern (message and offset) or a match that gave up
//   RegexOptions  ignore case, multiline
//   Regex::Match  one match: groups by index or name, byte positions
//   Regex         Search, Matches, IsMatch, Split, Replace
//
// Positions and lengths are byte offsets into the UTF-8 subject. PCRE2 keeps only the last
// capture of a repeated group; capture a repeated part whole and split it when every piece matters.

#include "platform/core/Errors.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A pattern that does not compile, a subject that is not valid UTF-8, or a match that hit the limit.
class RegexError : public ArgumentError {
public:
    static constexpr std::size_t NoOffset = static_cast<std::size_t>(-1);

    RegexError(const std::string& message, std::size_t offset = NoOffset);
    // Byte offset in the pattern (compile errors) or the subject (match errors); NoOffset when none.
    std::size_t Offset() const { return offset; }

private:
    std::size_t offset;
};

enum class RegexOptions : unsigned {
    None = 0,
    IgnoreCase = 1u << 0,
    // ^ and $ match at every line break, not only at the ends of the subject.
    Multiline = 1u << 1,
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
    return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasOption(RegexOptions set, RegexOptions option) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

class Regex {
public:
    // One match; it owns copies of its group texts, so it outlives the subject.
    class Match {
    public:
        // Group 0 is the whole match. A group that did not take part gives an empty text.
        const std::string& Group(std::size_t index = 0) const;
        const std::string& Group(std::string_view name) const;
        // The group took part in the match (it may still have matched an empty text).
        bool Has(std::size_t index) const;
        bool Has(std::string_view name) const;
        // Byte offset and length in the subject; NoPosition for a group that did not take part.
        std::size_t Position(std::size_t index = 0) const;
        std::size_t Length(std::size_t index = 0) const;
        std::size_t Position(std::string_view name) const;
        std::size_t Length(std::string_view name) const;
        std::size_t End() const { return Position() + Length(); }
        // Groups including group 0.
        std::size_t GroupCount() const { return spans.size(); }

        static constexpr std::size_t NoPosition = static_cast<std::size_t>(-1);

    private:
        friend class Regex;
        struct Span {
            std::size_t position = NoPosition;
            std::size_t length = 0;
        };
        std::size_t IndexOf(std::string_view name) const;
        const Span& SpanAt(std::size_t index) const;

        std::vector<Span> spans;
        std::vector<std::string> texts;
        std::shared_ptr<const std::map<std::string, std::size_t, std::less<>>> names;
    };

    using Evaluator = std::function<std::string(const Match&)>;

    // Backtracking steps one match may take before it fails with RegexError.
    static constexpr unsigned DefaultMatchLimit = 1'000'000;

    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None,
                   unsigned matchLimit = DefaultMatchLimit);

    // The first match at or after byte `start` (which must lie on a code point boundary).
    std::optional<Match> Search(std::string_view subject, std::size_t start = 0) const;
    // Every non-overlapping match from left to right; after an empty match the search moves one code point on.
    std::vector<Match> Matches(std::string_view subject) const;
    bool IsMatch(std::string_view subject) const;

    // The texts between matches; the texts of groups that took part are kept between them, in group order.
    // No match gives the subject itself as the one piece.
    std::vector<std::string> Split(std::string_view subject) const;

    // Every match replaced: $0..$99 and ${n} by group number, ${name} by name, $& the whole match, $$ a "$".
    // A reference to a group the pattern does not have stays as written.
    std::string Replace(std::string_view subject, std::string_view replacement) const;
    std::string Replace(std::string_view subject, const Evaluator& evaluator) const;

    const std::string& Pattern() const { return pattern; }
    // Capturing groups, not counting group 0.
    std::size_t CaptureCount() const { return captureCount; }
    // Number of the named group; throws ArgumentError when the pattern has no such name.
    std::size_t GroupNumber(std::string_view name) const;

private:
    struct Compiled;
    class Walk;

    std::optional<Match> MatchAt(Walk& walk, std::size_t start) const;
    std::string Expand(const Match& match, std::string_view replacement) const;

    std::string pattern;
    std::size_t captureCount = 0;
    std::shared_ptr<const Compiled> compiled;
    std::shared_ptr<const std::map<std::string, std::size_t, std::less<>>> names;
};

} // namespace platform
