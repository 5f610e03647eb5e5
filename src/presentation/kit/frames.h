#pragma once

#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/scroll_view.h"
#include "presentation/kit/theme.h"

/// What other widgets stand on and in.
namespace hm::kit {

struct ButtonWidget;

/// The screen's canvas, as a new top-level object.
ui::Canvas& Canvas(Scene& scene, std::string name);
/// Invisible: shows, hides, moves or fades its children together.
ui::Widget& Group(Object& parent, std::string name, const Place& place = Fill());
/// A colour over the whole screen that stops the pointer.
ui::Box& Veil(Object& parent, std::string name, Color color = {0, 0, 0, 0.6f});

/// A parchment in a wood-and-gold frame that is 14 units thick, with no title.
ui::Image& Board(Object& parent, std::string name, const Place& place);
/// A raised, lighter piece of parchment: one entry of a list or a shop.
ui::Image& Card(Object& parent, std::string name, const Place& place);
/// A sunken, darker area of a parchment.
ui::Image& Inset(Object& parent, std::string name, const Place& place);
/// Dark, gold-edged wood, for outlined text and icons over the world.
ui::Image& Plaque(Object& parent, std::string name, const Place& place);
/// A thin ornamental line; 8 units is a good height.
ui::Image& Divider(Object& parent, std::string name, const Place& place);
/// A red banner with a title on it. Returns the label; the banner, which has the name, is its parent.
ui::Label& Ribbon(Object& parent, std::string name, const Place& place, Text text);

/// An icon or, with `PictureOf`, a model.
ui::Image& Icon(Object& parent, std::string name, const Place& place, Sprite sprite = {});
/// A model that moves and can be turned: set its `view`.
ui::LivePicture& LiveModel(Object& parent, std::string name, const Place& place);
/// Rays of light to put behind a reward.
ui::Image& Glow(Object& parent, std::string name, const Place& place, Color color = kGold);

enum class Modal { No, Yes };

struct WindowWidget : ui::Panel {
    ui::Label* title = nullptr;
    /// Null when the window has no close action.
    ui::Button* close = nullptr;
};

/// A board with a title ribbon and a close button. It starts hidden. The ribbon rises 16 units above it, so the
/// largest is 770 by 410 at y = -10. `Fill(18, 34, 18, 18)` is the free room inside.
WindowWidget& Window(Object& parent, std::string name, const Place& place, Text title, Action close = {},
                     Modal modal = Modal::Yes);

/// One answer of a dialog.
struct Choice {
    Text text;
    Action action;
};

struct DialogWidget : WindowWidget {
    ui::Label* message = nullptr;
    ButtonWidget* yes = nullptr;
    /// Null when there is only one answer.
    ButtonWidget* no = nullptr;
};

/// A modal window of 380 by 210 with a message and one or two answers. It starts hidden.
DialogWidget& Dialog(Object& parent, std::string name, Text title, Text message, Choice yes, Choice no = {});

/// An inset that scrolls. Add entries to its `content()`, placed by a Grid.
ui::ScrollView& ScrollList(Object& parent, std::string name, const Place& place,
                           ui::ScrollView::Axis axis = ui::ScrollView::Axis::Vertical);

/// Places for equal cells, row by row: `grid[i]`. The block of cells is aligned to the anchor, a gap away from any
/// edge: `kTop` suits a vertical list, `kLeft` a horizontal one, and `kCentre` needs `rows`.
struct Grid {
    int columns = 1;
    Vec2 cell{48};
    Vec2 gap{6};
    Vec2 anchor = kTop;
    int rows = 1;
    Vec2 offset{};

    Place operator[](int index) const;
};

}  // namespace hm::kit
