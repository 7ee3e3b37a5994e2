#include "platform/tween/TextTweener.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform::detail {

namespace {

// Bad UTF-8 becomes U+FFFD so a broken string still types out instead of failing.
std::string Clean(const std::string& text) {
    if (utf8::is_valid(text.begin(), text.end())) {
        return text;
    }
    Log::Warning("text tween: invalid UTF-8 replaced");
    std::string out;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

// One code point per entry.
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> out;
    auto it = text.begin();
    while (it != text.end()) {
        auto begin = it;
        utf8::next(it, text.end());
        out.emplace_back(begin, it);
    }
    return out;
}

// Length of a markup tag starting at `at` ("<b>", "</color>", "<size=12>", "<#ff0000>"), 0 if none.
std::size_t TagLength(const std::string& text, std::size_t at) {
    if (text[at] != '<') {
        return 0;
    }
    const std::size_t close = text.find_first_of("<>", at + 1);
    if (close == std::string::npos || text[close] != '>') {
        return 0;
    }
    std::size_t first = at + 1;
    if (first < close && text[first] == '/') {
        ++first;
    }
    if (first >= close) {
        return 0;
    }
    const unsigned char c = static_cast<unsigned char>(text[first]);
    return std::isalpha(c) != 0 || c == '#' ? close - at + 1 : 0;
}

// The name of a tag without its slash or value: "</color>" and "<color=red>" both give "color".
std::string TagName(const std::string& tag) {
    std::size_t begin = tag[1] == '/' ? 2 : 1;
    std::size_t end = begin;
    while (end < tag.size() && tag[end] != '=' && tag[end] != '>' && tag[end] != ' ') {
        ++end;
    }
    return tag.substr(begin, end - begin);
}

std::string ScrambleSource(ScrambleMode mode, const std::string& custom) {
    std::string upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string lower = "abcdefghijklmnopqrstuvwxyz";
    std::string digits = "0123456789";
    switch (mode) {
    case ScrambleMode::None:
        return "";
    case ScrambleMode::All:
        return upper + lower + digits;
    case ScrambleMode::Uppercase:
        return upper;
    case ScrambleMode::Lowercase:
        return lower;
    case ScrambleMode::Numerals:
        return digits;
    case ScrambleMode::Custom:
        return custom;
    }
    return "";
}

} // namespace

TextTweener::TextTweener(std::function<std::string()> getter, std::function<void(std::string)> setter,
                         const std::string& end, double seconds, bool richText, ScrambleMode scramble,
                         const std::string& scrambleChars)
    : getter_(std::move(getter)), setter_(std::move(setter)), endText_(Clean(end)), richText_(richText),
      scrambleSet_(CodePoints(Clean(ScrambleSource(scramble, scrambleChars)))) {
    duration = seconds;
    if (scramble == ScrambleMode::Custom && scrambleSet_.empty()) {
        Log::Warning("text tween: custom scramble without characters does not scramble");
    }
}

std::vector<TextTweener::Token> TextTweener::Tokenize(const std::string& text, bool richText) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t tag = richText ? TagLength(text, at) : 0; tag > 0) {
            tokens.push_back({text.substr(at, tag), true});
            at += tag;
            continue;
        }
        auto it = text.begin() + static_cast<std::ptrdiff_t>(at);
        utf8::next(it, text.end());
        const std::size_t next = static_cast<std::size_t>(it - text.begin());
        tokens.push_back({text.substr(at, next - at), false});
        at = next;
    }
    return tokens;
}

int TextTweener::GlyphCount(const std::string& text, bool richText) {
    const auto tokens = Tokenize(Clean(text), richText);
    return static_cast<int>(std::count_if(tokens.begin(), tokens.end(), [](const Token& t) { return !t.tag; }));
}

void TextTweener::Startup() {
    const std::string start = getter_ ? Clean(getter_()) : std::string();
    startGlyphs_.clear();
    for (const Token& t : Tokenize(start, richText_)) {
        if (!t.tag) {
            startGlyphs_.push_back(t.text);
        }
    }
    from_ = 0;
    if (relative) {
        // Relative text types on after what is already there.
        endText_ = start + endText_;
        from_ = static_cast<int>(startGlyphs_.size());
    }
    end_ = Tokenize(endText_, richText_);
    glyphs_ = static_cast<int>(std::count_if(end_.begin(), end_.end(), [](const Token& t) { return !t.tag; }));
    from_ = std::min(from_, glyphs_);
}

void TextTweener::Render(double eased, double, int, SeekMode) {
    const double typed = from_ + eased * (glyphs_ - from_);
    const int shown = std::clamp(static_cast<int>(std::lround(typed)), 0, glyphs_);
    setter_(shown >= glyphs_ ? endText_ : Compose(shown) + Tail(shown));
}

std::string TextTweener::Compose(int shown) const {
    std::string out;
    std::vector<std::string> open;
    std::size_t i = 0;
    int count = 0;
    // Everything up to the last typed glyph, with the closing tags right after it.
    for (; i < end_.size(); ++i) {
        const Token& t = end_[i];
        if (!t.tag) {
            if (count == shown) {
                break;
            }
            ++count;
        } else if (count == shown && t.text[1] != '/') {
            break;
        }
        out += t.text;
        if (t.tag) {
            if (t.text[1] == '/') {
                auto it = std::find(open.rbegin(), open.rend(), TagName(t.text));
                if (it != open.rend()) {
                    open.erase(std::next(it).base());
                }
            } else {
                open.push_back(TagName(t.text));
            }
        }
    }
    // Then only the closers of tags still open, so the markup stays balanced.
    for (; i < end_.size() && !open.empty(); ++i) {
        const Token& t = end_[i];
        if (t.tag && t.text[1] == '/' && TagName(t.text) == open.back()) {
            out += t.text;
            open.pop_back();
        }
    }
    return out;
}

std::string TextTweener::Tail(int shown) const {
    std::string out;
    if (!scrambleSet_.empty()) {
        const int set = static_cast<int>(scrambleSet_.size());
        for (int k = shown; k < glyphs_; ++k) {
            out += scrambleSet_[static_cast<std::size_t>(Random::Range(0, set))];
        }
        return out;
    }
    for (std::size_t k = static_cast<std::size_t>(shown); k < startGlyphs_.size(); ++k) {
        out += startGlyphs_[k];
    }
    return out;
}

} // namespace platform::detail
