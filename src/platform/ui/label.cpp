/*
 * Resolves a label's text and lays it out, keeping both results between draws where it can.
 * Composed text is built anew on every call, while a translated key is looked up again only after
 * the language version changes.
 */
#include "platform/ui/label.h"

#include <algorithm>

#include "platform/ui/painter.h"
#include "platform/ui/ui_system.h"

namespace hm::ui {

void Label::SetText(Text text) {
    source_ = std::move(text);
    // Without this reset, the font size of an earlier translation would carry over to the new
    // text.
    translatedSize_ = 0;
    languageVersion_ = -1;
}

const std::string& Label::text() const {
    if (source_.compose) return resolved_ = source_.compose();
    if (!source_.isKey) return source_.value;
    if (languageVersion_ != system().languageVersion()) {
        Translation translation = system().Translate(source_.value);
        resolved_ = std::move(translation.text);
        translatedSize_ = translation.fontSize;
        languageVersion_ = system().languageVersion();
    }
    return resolved_;
}

Label& Label::Sized(float fontSize) {
    format.size = fontSize;
    // Keeps the minimum from exceeding the size: a minimum of 16 drops to 12 for Sized(12), and a
    // later Sized(30) leaves it there.
    format.minSize = std::min(format.minSize, fontSize);
    return *this;
}

Label& Label::Colored(Color color) {
    ink.color = color;
    return *this;
}

Label& Label::Aligned(Align align, VerticalAlign verticalAlign) {
    format.align = align;
    format.verticalAlign = verticalAlign;
    return *this;
}

const text::Layout& Label::LayOut(Vec2 box) const {
    // Must come before translatedSize_ is read, as text() may update it.
    const std::string& reads = text();
    text::Format wanted = format;
    if (translatedSize_ > 0) wanted.size = translatedSize_;
    if (setting_.text != reads || setting_.format != wanted || setting_.box != box) {
        setting_ = {reads, wanted, box};
        layout_ = text::LayOut(system().fonts(), reads, wanted, box.x, box.y);
    }
    return layout_;
}

void Label::OnEnable() {
    shownAt_ = time().realNow;
}

void Label::Draw(Painter& painter) const {
    painter.DrawText(LayOut(painter.rect().size()), {}, ink);
}

}  // namespace hm::ui
