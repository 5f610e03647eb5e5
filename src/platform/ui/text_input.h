#pragma once

#include "platform/ui/control.h"
#include "platform/ui/label.h"

namespace hm {
enum class InputKey;
}

namespace hm::ui {

/// One line that the player types in. A tap gives it the keyboard, Tab passes it on, and Enter calls the action.
class TextInput : public Control {
public:
    /// Called whenever the text has been edited.
    Action changeAction;
    /// Shows a dot for every character.
    bool masked = false;
    /// In characters.
    int maxLength = 254;
    float fontSize = 15;
    Color textColor{0, 0, 0, 1};
    /// The room at each side of the text.
    float padding = 10;
    /// Shown while the text is empty.
    Handle<Label> placeholder;

    std::string text() const;
    void SetText(std::string_view text);
    /// The text as it is drawn.
    std::string ShownText() const;

    /// Inserts at the caret what fits, without control characters.
    void Type(std::string_view text);
    void OnKey(InputKey key);
    void OnPress(Vec2 pixel) override;
    void Draw(Painter& painter) const override;

private:
    /// The text set on one line, moved so that the caret is within `room`.
    struct Line;

    Line SetLine(const Rect& room) const;
    void Erase(int index);
    void NoteEdit();

    std::u32string characters_;
    int caret_ = 0;
    double editedAt_ = 0;
};

}  // namespace hm::ui
