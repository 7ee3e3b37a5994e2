#pragma once
// TextTweener: types a text out code point by code point (never splitting a multi-byte character).
// Letters not yet typed show what the old text had there, or scrambled characters. With rich text,
// markup tags cost no time and every tag opened so far is closed. Internal to platform/tween.

#include "platform/tween/TweenCore.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
enum class ScrambleMode;
}

namespace platform::detail {

class TextTweener : public TweenCore {
public:
    TextTweener(std::function<std::string()> getter, std::function<void(std::string)> setter, const std::string& end,
                double seconds, bool richText, ScrambleMode scramble, const std::string& scrambleChars);
    const char* KindName() const override { return "text"; }

    // Glyphs (visible code points) in `text`, markup excluded when richText.
    static int GlyphCount(const std::string& text, bool richText);

protected:
    void Startup() override;
    double Distance() const override { return static_cast<double>(glyphs_ - from_); }
    void Render(double eased, double t, int cycle, SeekMode mode) override;

private:
    struct Token {
        std::string text;
        bool tag = false;
    };
    static std::vector<Token> Tokenize(const std::string& text, bool richText);
    std::string Compose(int shown) const;
    std::string Tail(int shown) const;

    std::function<std::string()> getter_;
    std::function<void(std::string)> setter_;
    std::string endText_;
    bool richText_;
    std::vector<std::string> scrambleSet_;
    std::vector<Token> end_;
    std::vector<std::string> startGlyphs_;
    int glyphs_ = 0;
    int from_ = 0;
};

} // namespace platform::detail
