/*
 * Edits a string of code points around a caret, which is the number of characters before it, from
 * 0 to the length. Typed, pasted and set texts share one way in, which filters and limits them,
 * while keys move the caret or erase beside it. Presses and drawing set the line through the same
 * function, so a tap is compared with the glyphs where they are seen.
 */
#include "platform/ui/text_input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/device.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/text/utf8.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui_system.h"

namespace hm::ui {
namespace {

constexpr char32_t kMask = U'•';
constexpr float kCaretWidth = 1.25f;

bool IsControlCharacter(char32_t character) {
    return character < U' ' || character == 0x7F;
}

}  // namespace

struct TextInput::Line {
    text::Layout layout;
    float shift = 0;

    /// Where the caret stands when `index` characters are before it.
    float CaretX(int index) const {
        // The caret takes the leading edge of the glyph that starts at `index`. At the end of the
        // text, or inside a glyph made of several characters, there is none, and it takes the
        // trailing edge of the last glyph before. Leading and trailing swap sides in right-to-left
        // text.
        const text::PlacedGlyph* before = nullptr;
        for (const text::PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.cluster == index) return shift + glyph.x + (glyph.rightToLeft ? glyph.advance : 0);
            if (glyph.cluster < index && (!before || glyph.cluster > before->cluster)) before = &glyph;
        }
        return shift + (before ? before->x + (before->rightToLeft ? 0 : before->advance) : layout.left);
    }
};

std::string TextInput::text() const {
    return text::EncodeUtf8(characters_);
}

std::string TextInput::ShownText() const {
    return masked ? text::EncodeUtf8(std::u32string(characters_.size(), kMask)) : text();
}

void TextInput::SetText(std::string_view text) {
    characters_.clear();
    caret_ = 0;
    // Setting a text goes through the same filter and limit as typing, and leaves the caret at its
    // end.
    Type(text);
}

void TextInput::Type(std::string_view text) {
    for (const char32_t character : text::DecodeUtf8(text)) {
        if (std::ssize(characters_) >= maxLength) break;
        if (!IsControlCharacter(character)) characters_.insert(caret_++, 1, character);
    }
    NoteEdit();
    if (!text.empty()) Fire(changeAction);
}

void TextInput::Erase(int index) {
    // Backspace at the start asks for -1 and Delete at the end asks for the length; both do
    // nothing.
    if (index < 0 || index >= std::ssize(characters_)) return;
    characters_.erase(index, 1);
    caret_ = index;
    Fire(changeAction);
}

void TextInput::NoteEdit() {
    // The blinking counts from here, so the caret is visible right after each key.
    editedAt_ = time().realNow;
    if (placeholder) placeholder->SetActive(characters_.empty());
}

void TextInput::OnKey(InputKey key) {
    const int length = static_cast<int>(characters_.size());
    switch (key) {
        case InputKey::Backspace:
            Erase(caret_ - 1);
            break;
        case InputKey::Delete:
            Erase(caret_);
            break;
        case InputKey::Left:
            caret_ = std::max(caret_ - 1, 0);
            break;
        case InputKey::Right:
            caret_ = std::min(caret_ + 1, length);
            break;
        case InputKey::Home:
            caret_ = 0;
            break;
        case InputKey::End:
            caret_ = length;
            break;
        case InputKey::Paste:
            // `Type` notes the edit itself and Enter edits nothing, so both skip the `NoteEdit`
            // below.
            return Type(platform().device.Clipboard());
        case InputKey::Enter:
            return Fire(action);
        default:
            return;
    }
    NoteEdit();
}

TextInput::Line TextInput::SetLine(const Rect& room) const {
    // An equal `minSize` keeps a long text from shrinking; it runs on past the room and is shifted
    // instead.
    const text::Format format{.size = fontSize, .minSize = fontSize, .align = Align::Left, .wrap = false};
    Line line{text::LayOut(system().fonts(), ShownText(), format, room.size().x, room.size().y)};
    line.layout.left = room.min.x;
    // `shift` is still 0 when the caret is measured here. A caret at 130 in a room that ends at
    // 100 moves the line by -30; one that fits moves nothing.
    line.shift = std::min(room.max.x - line.CaretX(caret_), 0.f);
    return line;
}

void TextInput::OnPress(Vec2 pixel) {
    const Frame frame = FrameOf(object());
    const Line line = SetLine(frame.rect().Inset({padding, 0}));
    const float x = frame.toScreen.Undo(pixel).x;
    // Every position is tried, the one after the last character included, because mixed writing
    // directions do not place them in order.
    for (int index = 0; index <= std::ssize(characters_); ++index) {
        if (std::abs(line.CaretX(index) - x) < std::abs(line.CaretX(caret_) - x)) caret_ = index;
    }
    NoteEdit();
}

void TextInput::Draw(Painter& painter) const {
    Image::Draw(painter);
    const Rect room = painter.rect().Inset({padding, 0});
    const Line line = SetLine(room);
    // Widened so that a caret at the very edge is not cut off.
    painter.Clip(room.Inset({-kCaretWidth, 0}));
    painter.DrawText(line.layout, {line.shift, 0}, {textColor});
    const bool blinkedOn = std::fmod(time().realNow - editedAt_, 1.0) < 0.55;
    if (system().focused() == this && blinkedOn) {
        painter.DrawBox(Rect::Around({line.CaretX(caret_), 0}, {kCaretWidth, fontSize * 1.15f}), textColor);
    }
}

}  // namespace hm::ui
