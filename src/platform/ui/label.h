#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "platform/text/text_layout.h"
#include "platform/ui/widget.h"

namespace hm::ui {

using text::Align;
using text::VerticalAlign;

/// What a label says: a fixed text, a localisation key (`Loc`), or a function.
///
/// A function is called whenever the label is drawn or read, so it is always up to date, in any language. It must
/// change nothing.
struct Text {
    Text() = default;
    Text(const char* fixed) : value(fixed) {}
    Text(std::string_view fixed) : value(fixed) {}
    Text(std::string fixed) : value(std::move(fixed)) {}
    template <std::invocable Function>
    Text(Function function) : compose(std::move(function)) {}

    std::string value;
    bool isKey = false;
    std::function<std::string()> compose;

    bool empty() const { return value.empty() && !compose; }
};

/// The text of a localisation key, in whatever language is current.
inline Text Loc(std::string_view key) {
    Text text(key);
    text.isKey = true;
    return text;
}

/// How letters are coloured. Lengths are shares of the font size.
struct Ink {
    Color color = kWhite;
    Color outlineColor{0, 0, 0, 1};
    float outline = 0;
    /// Repeats the outline this much lower.
    float shadow = 0;
};

/// A text that wraps and shrinks to fit its rectangle.
class Label : public Widget {
public:
    text::Format format;
    Ink ink;

    void SetText(Text text);
    /// Shows a whole number in plain decimal.
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    /// What it reads now.
    const std::string& text() const;

    /// These return the label, to be chained where it is built.
    Label& Sized(float fontSize);
    Label& Colored(Color color);
    Label& Aligned(Align align, VerticalAlign verticalAlign = VerticalAlign::Middle);

    /// The text as it is set in a box of that size.
    const text::Layout& LayOut(Vec2 box) const;
    void Draw(Painter& painter) const override;

    /// The real time at which it last came into view.
    double shownAt() const { return shownAt_; }

protected:
    void OnEnable() override;

private:
    /// What the cached layout was made from.
    struct Setting {
        std::string text;
        text::Format format;
        Vec2 box{};
    };

    Text source_;
    mutable std::string resolved_;
    /// The size that the key's translation asks for, or 0.
    mutable float translatedSize_ = 0;
    mutable int languageVersion_ = -1;
    mutable Setting setting_;
    mutable text::Layout layout_;
    double shownAt_ = 0;
};

}  // namespace hm::ui
