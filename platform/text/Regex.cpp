#include "platform/text/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) {
        return "error " + std::to_string(code);
    }
    return reinterpret_cast<const char*>(buffer);
}

constexpr std::uint32_t HeapLimitKiB = 64 * 1024;

bool IsUtfError(int rc) {
    return rc <= PCRE2_ERROR_UTF8_ERR1 && rc >= PCRE2_ERROR_UTF8_ERR21;
}

// The byte after the code point that starts at `position` (a lone continuation byte counts as one).
std::size_t NextCodePoint(std::string_view text, std::size_t position) {
    ++position;
    while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) {
        ++position;
    }
    return position;
}

} // namespace

RegexError::RegexError(const std::string& message, std::size_t at) : ArgumentError(message), offset(at) {}

struct Regex::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;

    Compiled() = default;
    Compiled(const Compiled&) = delete;
    Compiled& operator=(const Compiled&) = delete;
    ~Compiled() {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

Regex::Regex(std::string_view patternText, RegexOptions options, unsigned matchLimit) : pattern(patternText) {
    std::uint32_t flags = PCRE2_UTF | PCRE2_UCP;
    if (HasOption(options, RegexOptions::IgnoreCase)) {
        flags |= PCRE2_CASELESS;
    }
    if (HasOption(options, RegexOptions::Multiline)) {
        flags |= PCRE2_MULTILINE;
    }

    auto built = std::make_shared<Compiled>();
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    built->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &errorCode,
                                &errorOffset, nullptr);
    if (built->code == nullptr) {
        throw RegexError("invalid regular expression \"" + pattern + "\" at offset " + std::to_string(errorOffset) +
                             ": " + ErrorText(errorCode),
                         errorOffset);
    }
    built->context = pcre2_match_context_create(nullptr);
    if (built->context == nullptr) {
        throw std::bad_alloc();
    }
    pcre2_set_match_limit(built->context, matchLimit);
    // Nested backtracking frames and their memory are bounded too, so a pathological pattern fails instead
    // of eating memory.
    pcre2_set_depth_limit(built->context, matchLimit);
    pcre2_set_heap_limit(built->context, HeapLimitKiB);

    std::uint32_t captures = 0;
    pcre2_pattern_info(built->code, PCRE2_INFO_CAPTURECOUNT, &captures);
    captureCount = captures;

    auto nameTable = std::make_shared<std::map<std::string, std::size_t, std::less<>>>();
    std::uint32_t nameCount = 0;
    std::uint32_t entrySize = 0;
    PCRE2_SPTR table = nullptr;
    pcre2_pattern_info(built->code, PCRE2_INFO_NAMECOUNT, &nameCount);
    pcre2_pattern_info(built->code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(built->code, PCRE2_INFO_NAMETABLE, &table);
    for (std::uint32_t i = 0; i < nameCount; ++i) {
        PCRE2_SPTR entry = table + static_cast<std::size_t>(i) * entrySize;
        std::size_t number = (static_cast<std::size_t>(entry[0]) << 8) | entry[1];
        nameTable->emplace(reinterpret_cast<const char*>(entry + 2), number);
    }
    names = std::move(nameTable);
    compiled = std::move(built);
}

std::size_t Regex::GroupNumber(std::string_view name) const {
    auto found = names->find(name);
    if (found == names->end()) {
        throw ArgumentError("regular expression \"" + pattern + "\" has no group named \"" + std::string(name) + "\"");
    }
    return found->second;
}

// One subject walked by one or more searches: the match data is reused and the subject's UTF-8 is
// checked only by the first search, so a walk over many matches stays linear.
class Regex::Walk {
public:
    Walk(const Compiled& pattern, std::string_view text)
        : compiled(pattern), subject(text), data(pcre2_match_data_create_from_pattern(pattern.code, nullptr)) {
        if (data == nullptr) {
            throw std::bad_alloc();
        }
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() { pcre2_match_data_free(data); }

    int Run(std::size_t start) {
        int rc = pcre2_match(compiled.code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start,
                             checked ? PCRE2_NO_UTF_CHECK : 0, data, compiled.context);
        checked = checked || rc >= 0 || rc == PCRE2_ERROR_NOMATCH;
        return rc;
    }

    const Compiled& compiled;
    std::string_view subject;
    pcre2_match_data* data;
    bool checked = false;
};

std::optional<Regex::Match> Regex::MatchAt(Walk& walk, std::size_t start) const {
    std::string_view subject = walk.subject;
    if (start > subject.size()) {
        throw ArgumentError("regular expression search starts at byte " + std::to_string(start) +
                            " past the end of a subject of " + std::to_string(subject.size()) + " bytes");
    }
    int rc = walk.Run(start);
    pcre2_match_data* data = walk.data;
    if (rc == PCRE2_ERROR_NOMATCH) {
        return std::nullopt;
    }
    if (IsUtfError(rc)) {
        std::size_t at = pcre2_get_startchar(data);
        throw RegexError("subject is not valid UTF-8 at byte " + std::to_string(at) + ": " + ErrorText(rc), at);
    }
    if (rc == PCRE2_ERROR_BADUTFOFFSET) {
        throw RegexError(
            "regular expression search starts at byte " + std::to_string(start) + ", inside a UTF-8 character", start);
    }
    if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT) {
        throw RegexError("regular expression \"" + pattern + "\" gave up on a subject of " +
                             std::to_string(subject.size()) + " bytes: " + ErrorText(rc),
                         start);
    }
    if (rc < 0) {
        throw RegexError("regular expression \"" + pattern + "\" failed: " + ErrorText(rc), start);
    }

    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    Match match;
    match.names = names;
    match.spans.resize(captureCount + 1);
    match.texts.resize(captureCount + 1);
    // Groups above rc - 1 did not take part; their ovector pairs are unset as well.
    for (std::size_t i = 0; i <= captureCount && i < static_cast<std::size_t>(rc); ++i) {
        PCRE2_SIZE begin = ovector[2 * i];
        PCRE2_SIZE end = ovector[2 * i + 1];
        if (begin == PCRE2_UNSET || end < begin) {
            continue;
        }
        match.spans[i] = {begin, end - begin};
        match.texts[i] = std::string(subject.substr(begin, end - begin));
    }
    return match;
}

std::optional<Regex::Match> Regex::Search(std::string_view subject, std::size_t start) const {
    Walk walk(*compiled, subject);
    return MatchAt(walk, start);
}

bool Regex::IsMatch(std::string_view subject) const {
    return Search(subject).has_value();
}

std::vector<Regex::Match> Regex::Matches(std::string_view subject) const {
    Walk walk(*compiled, subject);
    std::vector<Match> found;
    std::size_t start = 0;
    while (start <= subject.size()) {
        std::optional<Match> match = MatchAt(walk, start);
        if (!match) {
            break;
        }
        std::size_t end = match->End();
        bool empty = match->Length() == 0;
        found.push_back(std::move(*match));
        if (empty) {
            if (end >= subject.size()) {
                break;
            }
            start = NextCodePoint(subject, end);
        } else {
            start = end;
        }
    }
    return found;
}

std::vector<std::string> Regex::Split(std::string_view subject) const {
    std::vector<std::string> pieces;
    std::size_t last = 0;
    for (const Match& match : Matches(subject)) {
        pieces.emplace_back(subject.substr(last, match.Position() - last));
        for (std::size_t group = 1; group < match.GroupCount(); ++group) {
            if (match.Has(group)) {
                pieces.push_back(match.Group(group));
            }
        }
        last = match.End();
    }
    pieces.emplace_back(subject.substr(last));
    return pieces;
}

std::string Regex::Replace(std::string_view subject, const Evaluator& evaluator) const {
    std::string result;
    std::size_t last = 0;
    for (const Match& match : Matches(subject)) {
        result.append(subject.substr(last, match.Position() - last));
        result += evaluator(match);
        last = match.End();
    }
    result.append(subject.substr(last));
    return result;
}

std::string Regex::Replace(std::string_view subject, std::string_view replacement) const {
    return Replace(subject, [&](const Match& match) { return Expand(match, replacement); });
}

std::string Regex::Expand(const Match& match, std::string_view replacement) const {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    std::size_t i = 0;
    while (i < replacement.size()) {
        char c = replacement[i];
        if (c != '$' || i + 1 >= replacement.size()) {
            out += c;
            ++i;
            continue;
        }
        char next = replacement[i + 1];
        if (next == '$') {
            out += '$';
            i += 2;
        } else if (next == '&') {
            out += match.Group(0);
            i += 2;
        } else if (next == '{') {
            std::size_t close = replacement.find('}', i + 2);
            std::string_view inside =
                close == std::string_view::npos ? std::string_view() : replacement.substr(i + 2, close - i - 2);
            bool numeric = !inside.empty() && std::all_of(inside.begin(), inside.end(), isDigit);
            std::optional<std::size_t> group;
            if (numeric && inside.size() <= 3) {
                std::size_t number = std::stoul(std::string(inside));
                if (number <= captureCount) {
                    group = number;
                }
            } else if (!inside.empty()) {
                auto found = names->find(inside);
                if (found != names->end()) {
                    group = found->second;
                }
            }
            if (group) {
                out += match.Group(*group);
                i = close + 1;
            } else {
                out += c;
                ++i;
            }
        } else if (isDigit(next)) {
            // The longest run of one or two digits that names a group, like "$10" with ten groups.
            std::size_t number = static_cast<std::size_t>(next - '0');
            std::size_t used = 1;
            if (i + 2 < replacement.size() && isDigit(replacement[i + 2])) {
                std::size_t two = number * 10 + static_cast<std::size_t>(replacement[i + 2] - '0');
                if (two <= captureCount) {
                    number = two;
                    used = 2;
                }
            }
            if (number <= captureCount) {
                out += match.Group(number);
                i += 1 + used;
            } else {
                out += c;
                ++i;
            }
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

const Regex::Match::Span& Regex::Match::SpanAt(std::size_t index) const {
    if (index >= spans.size()) {
        throw ArgumentError("regular expression match has no group " + std::to_string(index) + " (it has " +
                            std::to_string(spans.size()) + ")");
    }
    return spans[index];
}

std::size_t Regex::Match::IndexOf(std::string_view name) const {
    auto found = names->find(name);
    if (found == names->end()) {
        throw ArgumentError("regular expression match has no group named \"" + std::string(name) + "\"");
    }
    return found->second;
}

const std::string& Regex::Match::Group(std::size_t index) const {
    SpanAt(index);
    return texts[index];
}

const std::string& Regex::Match::Group(std::string_view name) const {
    return Group(IndexOf(name));
}

bool Regex::Match::Has(std::size_t index) const {
    return SpanAt(index).position != NoPosition;
}

bool Regex::Match::Has(std::string_view name) const {
    return Has(IndexOf(name));
}

std::size_t Regex::Match::Position(std::size_t index) const {
    return SpanAt(index).position;
}

std::size_t Regex::Match::Length(std::size_t index) const {
    return SpanAt(index).length;
}

std::size_t Regex::Match::Position(std::string_view name) const {
    return Position(IndexOf(name));
}

std::size_t Regex::Match::Length(std::string_view name) const {
    return Length(IndexOf(name));
}

} // namespace platform
