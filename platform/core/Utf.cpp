#include "platform/core/Utf.h"

#include <iterator>
#include <optional>
#include <utf8.h>

#include "platform/core/Errors.h"

namespace platform {
namespace {

// Valid text is used as it is; anything else is repaired once, so the unchecked walkers below never overrun.
class ValidUtf8 {
public:
    explicit ValidUtf8(std::string_view text) {
        if (utf8::is_valid(text)) {
            view = text;
        } else {
            repaired = utf8::replace_invalid(text);
            view = repaired;
        }
    }
    ValidUtf8(const ValidUtf8&) = delete;
    ValidUtf8& operator=(const ValidUtf8&) = delete;

    std::string_view View() const { return view; }

private:
    std::string repaired;
    std::string_view view;
};

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

void AppendCodePoint(std::string& out, char32_t c) {
    if (c > 0x10FFFF || IsSurrogate(c)) {
        c = ReplacementCharacter;
    }
    utf8::unchecked::append(c, std::back_inserter(out));
}

std::size_t Utf16Width(char32_t c) {
    return c >= 0x10000 ? 2 : 1;
}
std::size_t OneUnit(char32_t) {
    return 1;
}

// Walks valid text and calls visit(codePoint, byteBegin, byteEnd) until it returns false.
template <class Visit> void ForEachCodePoint(std::string_view text, Visit visit) {
    const char* const begin = text.data();
    const char* it = begin;
    const char* const end = begin + text.size();
    while (it != end) {
        const char* charBegin = it;
        char32_t c = utf8::unchecked::next(it);
        if (!visit(c, static_cast<std::size_t>(charBegin - begin), static_cast<std::size_t>(it - begin))) {
            return;
        }
    }
}

template <class Width> std::size_t Measure(std::string_view validText, Width width) {
    std::size_t units = 0;
    ForEachCodePoint(validText, [&](char32_t c, std::size_t, std::size_t) {
        units += width(c);
        return true;
    });
    return units;
}

// Cuts [start, start + length) in the units that width counts; a character is kept only when it fits completely.
template <class Width>
std::string Cut(std::string_view text, std::size_t start, std::optional<std::size_t> length, Width width,
                const char* what) {
    ValidUtf8 valid(text);
    const std::string_view view = valid.View();
    const std::size_t total = Measure(view, width);
    const std::size_t count = length.value_or(total >= start ? total - start : 0);
    if (start > total || count > total - start) {
        throw ArgumentError(std::string(what) + ": range starting at " + std::to_string(start) + " with length " +
                            std::to_string(count) + " does not fit a text of length " + std::to_string(total));
    }
    const std::size_t stop = start + count;
    std::size_t unit = 0;
    std::optional<std::size_t> from;
    std::size_t to = view.size();
    ForEachCodePoint(view, [&](char32_t c, std::size_t charBegin, std::size_t) {
        const std::size_t w = width(c);
        if (!from && unit >= start) {
            from = charBegin;
        }
        if (unit + w > stop) {
            to = charBegin;
            return false;
        }
        unit += w;
        return true;
    });
    const std::size_t first = from.value_or(to);
    return std::string(view.substr(first, to - first));
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    ValidUtf8 valid(text);
    std::u16string out;
    out.reserve(valid.View().size());
    utf8::unchecked::utf8to16(valid.View().begin(), valid.View().end(), std::back_inserter(out));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        const bool pairs =
            c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (pairs) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        AppendCodePoint(out, c);
    }
    return out;
}

std::u32string Utf8ToUtf32(std::string_view text) {
    ValidUtf8 valid(text);
    std::u32string out;
    ForEachCodePoint(valid.View(), [&](char32_t c, std::size_t, std::size_t) {
        out += c;
        return true;
    });
    return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        AppendCodePoint(out, c);
    }
    return out;
}

std::size_t Utf16Length(std::string_view text) {
    ValidUtf8 valid(text);
    return Measure(valid.View(), Utf16Width);
}

std::size_t CodePointCount(std::string_view text) {
    ValidUtf8 valid(text);
    return Measure(valid.View(), OneUnit);
}

bool IsValidUtf8(std::string_view text) {
    return utf8::is_valid(text);
}

std::string SubstringUtf16(std::string_view text, std::size_t start, std::size_t length) {
    return Cut(text, start, length, Utf16Width, "SubstringUtf16");
}

std::string SubstringUtf16(std::string_view text, std::size_t start) {
    return Cut(text, start, std::nullopt, Utf16Width, "SubstringUtf16");
}

std::string SubstringCodePoints(std::string_view text, std::size_t start, std::size_t length) {
    return Cut(text, start, length, OneUnit, "SubstringCodePoints");
}

std::string SubstringCodePoints(std::string_view text, std::size_t start) {
    return Cut(text, start, std::nullopt, OneUnit, "SubstringCodePoints");
}

char32_t CodePointAt(std::string_view text, std::size_t index) {
    ValidUtf8 valid(text);
    std::size_t position = 0;
    std::optional<char32_t> found;
    ForEachCodePoint(valid.View(), [&](char32_t c, std::size_t, std::size_t) {
        if (position++ == index) {
            found = c;
            return false;
        }
        return true;
    });
    if (!found) {
        throw ArgumentError("CodePointAt: index " + std::to_string(index) + " is outside a text of " +
                            std::to_string(position) + " code points");
    }
    return *found;
}

bool IsWhiteSpace(char32_t c) {
    if (c == U' ' || (c >= U'\t' && c <= U'\r')) {
        return true;
    }
    if (c < 0x85) {
        return false;
    }
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string TrimUnicode(std::string_view text) {
    ValidUtf8 valid(text);
    std::optional<std::size_t> first;
    std::size_t last = 0;
    ForEachCodePoint(valid.View(), [&](char32_t c, std::size_t charBegin, std::size_t charEnd) {
        if (!IsWhiteSpace(c)) {
            first = first.value_or(charBegin);
            last = charEnd;
        }
        return true;
    });
    return first ? std::string(valid.View().substr(*first, last - *first)) : std::string();
}

} // namespace platform
