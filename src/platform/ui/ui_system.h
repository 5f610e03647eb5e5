#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene.h"

namespace hm::text {
class Fonts;
}

namespace hm::ui {

class Canvas;
class Control;
class DragHandler;
class Panel;
class TextInput;
class Widget;

/// A key's text in the current language, and the font size that it asks for, or 0.
struct Translation {
    std::string text;
    float fontSize = 0;
};

/// A scene's interface as a whole: it knows the canvases and the windows, turns the pointer into presses, clicks and
/// drags, hands the keyboard to a text input and translates keys. Reached as `scene.System<ui::UiSystem>()`.
/// A frame without input costs it nothing.
class UiSystem : public SceneSystem {
public:
    using Translator = std::function<Translation(const std::string& key)>;

    explicit UiSystem(Scene& scene) : scene_(scene) {}

    /// Without a translator, a key reads as itself.
    void SetTranslator(Translator translator);
    /// Makes every label look its key up again.
    void LanguageChanged() { ++languageVersion_; }
    int languageVersion() const { return languageVersion_; }
    Translation Translate(const std::string& key) const;

    /// During a touch, whether a widget was under it as the frame began, before any action could hide that widget.
    bool IsPointerOverUi() const;
    /// The object of the control that the latest touch began on, or null when it began on none.
    Object* selected() const { return selected_.get(); }
    /// The text input that has the keyboard, or null.
    TextInput* focused() const;

    const text::Fonts& fonts() const;
    void Register(Canvas& canvas);
    /// Oldest first; some may be hidden or destroyed.
    const std::vector<Handle<Canvas>>& canvases() const { return canvases_; }

    /// Called by a window each time it opens.
    void WindowOpened(Panel& window);
    /// The real time at which the newest of the shown windows opened; minus infinity while none is shown. It walks
    /// back from the window that opened last, which is mostly the one shown, so it may be asked every frame.
    double NewestWindowOpening() const;

    void BeforeUpdate() override;

private:
    Widget* HitAt(Vec2 pixel) const;
    void RouteWheel(Vec2 pixel, float steps) const;
    void Press(Widget* hit, Vec2 pixel);
    void Hold(Vec2 pixel, Vec2 delta);
    void BeginDrag(Vec2 direction);
    void Release(Widget* hit);
    void EndPress();
    void RouteKeyboard();
    void FocusNextInput();

    Scene& scene_;
    std::vector<Handle<Canvas>> canvases_;
    /// Every window that has opened, the latest last; some may be hidden or destroyed.
    std::vector<Handle<Panel>> windows_;
    Translator translator_;
    int languageVersion_ = 0;

    Handle<Object> selected_;
    Handle<TextInput> focused_;
    /// The touch in progress: what it began on, and who has it now.
    Handle<Widget> touched_;
    Handle<Control> pressed_;
    Handle<Control> draggedControl_;
    Handle<DragHandler> draggedHandler_;
    Vec2 pressPixel_{};
    bool dragging_ = false;
    bool pointerOverUi_ = false;
};

}  // namespace hm::ui
