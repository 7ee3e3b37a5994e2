#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"

#include <utf8.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {

namespace {
struct Range {
    char32_t first, last;
};

constexpr std::array<Range, 16> WideRanges{{{0x1100, 0x115F},
                                            {0x2E80, 0x303E},
                                            {0x3041, 0x33FF},
                                            {0x3400, 0x4DBF},
                                            {0x4E00, 0x9FFF},
                                            {0xA000, 0xA4CF},
                                            {0xAC00, 0xD7A3},
                                            {0xF900, 0xFAFF},
                                            {0xFE30, 0xFE4F},
                                            {0xFF00, 0xFF60},
                                            {0xFFE0, 0xFFE6},
                                            {0x1F300, 0x1F64F},
                                            {0x1F900, 0x1F9FF},
                                            {0x1FA70, 0x1FAFF},
                                            {0x20000, 0x2FFFD},
                                            {0x30000, 0x3FFFD}}};

constexpr std::array<Range, 5> ZeroWidthRanges{
    {{0x0000, 0x001F}, {0x007F, 0x009F}, {0x0300, 0x036F}, {0x200B, 0x200F}, {0xFE00, 0xFE0F}}};

template <std::size_t N> bool InRanges(const std::array<Range, N>& ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(), [c](const Range& r) { return c >= r.first && c <= r.last; });
}
} // namespace

std::size_t Text::TagLength(std::string_view s, std::size_t at) {
    static constexpr std::array<std::string_view, 6> Names{"b", "i", "color", "size", "material", "quad"};
    const std::size_t close = s.find('>', at);
    if (close == std::string_view::npos) {
        return 0;
    }
    std::string_view body = s.substr(at + 1, close - at - 1);
    if (!body.empty() && body.front() == '/') {
        body.remove_prefix(1);
    }
    const std::string_view name = body.substr(0, body.find('='));
    const bool known = std::find(Names.begin(), Names.end(), name) != Names.end();
    return known ? close - at + 1 : 0;
}

std::string Text::StripTags(const std::string& utf8, bool richText) {
    if (!richText) {
        return utf8;
    }
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (utf8[i] == '<') {
            if (const std::size_t tag = TagLength(utf8, i)) {
                i += tag;
                continue;
            }
        }
        out.push_back(utf8[i++]);
    }
    return out;
}

std::string Text::ShownText() const {
    return StripTags(text, supportRichText);
}

float Text::Advance(char32_t c) {
    if (InRanges(ZeroWidthRanges, c)) {
        return 0;
    }
    return InRanges(WideRanges, c) ? 1.0f : 0.5f;
}

float Text::MeasureWidth(const std::string& utf8, float size, bool richText) {
    float widest = 0;
    float line = 0;
    const std::string_view s(utf8);
    auto it = s.begin();
    while (it != s.end()) {
        const auto at = static_cast<std::size_t>(it - s.begin());
        if (*it == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++it;
            continue;
        }
        if (*it == '<' && richText) {
            if (const std::size_t tag = TagLength(s, at)) {
                it += static_cast<std::ptrdiff_t>(tag);
                continue;
            }
        }
        try {
            line += Advance(static_cast<char32_t>(utf8::next(it, s.end()))) * size;
        } catch (const utf8::exception&) {
            it = s.begin() + static_cast<std::ptrdiff_t>(at) + 1;
            line += 0.5f * size;
        }
    }
    return std::max(widest, line);
}

int Text::LineCount(const std::string& utf8) {
    if (utf8.empty()) {
        return 0;
    }
    return 1 + static_cast<int>(std::count(utf8.begin(), utf8.end(), '\n'));
}

float Text::preferredWidth() const {
    return MeasureWidth(text, static_cast<float>(fontSize), supportRichText);
}

float Text::preferredHeight() const {
    return static_cast<float>(LineCount(text)) * static_cast<float>(fontSize) * lineSpacing;
}

std::optional<Rect> Text::PaintRect() const {
    const Rect r = rectTransform().rect();
    const float w = std::min(preferredWidth(), r.width);
    const float h = std::min(preferredHeight(), r.height);
    if (w <= 0 || h <= 0) {
        return std::nullopt;
    }
    const int a = static_cast<int>(alignment);
    const int column = a % 3; // left, centre, right
    const int row = a / 3;    // upper, middle, lower
    const float x = column == 0 ? r.x : (column == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w);
    const float y = row == 0 ? r.yMax() - h : (row == 1 ? r.y + (r.height - h) / 2 : r.y);
    return Rect{x, y, w, h};
}

} // namespace platform
