/*
 * Builds the boards, windows and lists that other widgets stand on, and computes places in a grid.
 * Plain pictures come from Icon, and Surface makes those of them solid that should be. Window and
 * Dialog both start in AddWindow, which leaves them hidden until a caller activates them, and then
 * add their own buttons. Grid creates nothing; it only turns an index into a Place.
 */
#include "presentation/kit/frames.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "presentation/kit/buttons.h"
#include "presentation/kit/labels.h"

namespace hm::kit {
namespace {

// The inset, the divider, the glow and the ribbon's banner call Icon directly and so are not made
// solid.
ui::Image& Surface(Object& parent, std::string name, const Place& place, const char* sprite) {
    ui::Image& surface = Icon(parent, std::move(name), place, sprite);
    surface.solid = true;
    return surface;
}

// T must be a WindowWidget or derive from it. An empty title adds no ribbon and leaves `title`
// null. The window is modal unless the caller changes that afterwards, as Window does.
template <class T>
T& AddWindow(Object& parent, std::string name, const Place& place, Text title) {
    constexpr float kRibbonHeight = 44;
    T& window = ui::Add<T>(parent, std::move(name), place);
    window.SetActive(false);
    window.sprite = "kit/board";
    window.modal = true;
    if (!title.empty()) {
        // The ribbon takes 70% of the width within limits: 380 gives 266, and 200 gives 170 and
        // not 140. A place that stretches has no width to go by and gets 340.
        const float width = place.size.x > 0 ? std::clamp(place.size.x * 0.7f, 170.f, 340.f) : 340;
        window.title = &Ribbon(window, "ribbon", At(kTop, 0, -6, width, kRibbonHeight), std::move(title));
    }
    return window;
}

}  // namespace

ui::Canvas& Canvas(Scene& scene, std::string name) {
    return scene.Create(std::move(name)).Add<ui::Canvas>();
}

ui::Widget& Group(Object& parent, std::string name, const Place& place) {
    return ui::Add(parent, std::move(name), place);
}

ui::Box& Veil(Object& parent, std::string name, Color color) {
    auto& veil = ui::Add<ui::Box>(parent, std::move(name), Fill());
    veil.color = color;
    veil.coversScreen = true;
    veil.solid = true;
    return veil;
}

ui::Image& Board(Object& parent, std::string name, const Place& place) {
    return Surface(parent, std::move(name), place, "kit/board");
}

ui::Image& Card(Object& parent, std::string name, const Place& place) {
    return Surface(parent, std::move(name), place, "kit/card");
}

ui::Image& Inset(Object& parent, std::string name, const Place& place) {
    return Icon(parent, std::move(name), place, "kit/inset");
}

ui::Image& Plaque(Object& parent, std::string name, const Place& place) {
    return Surface(parent, std::move(name), place, "kit/plaque");
}

ui::Image& Divider(Object& parent, std::string name, const Place& place) {
    return Icon(parent, std::move(name), place, "kit/divider");
}

ui::Label& Ribbon(Object& parent, std::string name, const Place& place, Text text) {
    ui::Image& banner = Icon(parent, std::move(name), place, "kit/ribbon");
    // The band between the banner's tails, whose proportions follow its height.
    const float height = place.size.y;
    // At a height of 44 the margins are about 31.7 at each side, 4.4 above and 12.3 below, and the
    // text size is 20.7.
    const Place band = Fill(height * 0.72f, height * 0.1f, height * 0.72f, height * 0.28f);
    return Title(banner, "title", band, std::move(text)).Sized(height * 0.47f).Colored(kCream);
}

ui::Image& Icon(Object& parent, std::string name, const Place& place, Sprite sprite) {
    auto& image = ui::Add<ui::Image>(parent, std::move(name), place);
    image.sprite = std::move(sprite);
    return image;
}

ui::LivePicture& LiveModel(Object& parent, std::string name, const Place& place) {
    return ui::Add<ui::LivePicture>(parent, std::move(name), place);
}

ui::Image& Glow(Object& parent, std::string name, const Place& place, Color color) {
    ui::Image& glow = Icon(parent, std::move(name), place, "kit/glow");
    glow.color = color;
    return glow;
}

WindowWidget& Window(Object& parent, std::string name, const Place& place, Text title, Action close, Modal modal) {
    auto& window = AddWindow<WindowWidget>(parent, std::move(name), place, std::move(title));
    window.modal = modal == Modal::Yes;
    if (!close.name.empty()) {
        // `close` is copied, not moved: the order in which arguments are evaluated is not fixed,
        // and a move could empty the name before "btn" is joined to it.
        window.close = &CloseButton(window, "btn" + close.name, At(kTopRight, -11, -9, 40, 40), close);
    }
    return window;
}

DialogWidget& Dialog(Object& parent, std::string name, Text title, Text message, Choice yes, Choice no) {
    auto& dialog = AddWindow<DialogWidget>(parent, std::move(name), At(0, 0, 380, 210), std::move(title));
    // Of 380 by 210 this leaves 320 by 96 for the message. The answers reach up to 47 + 22 = 69
    // from the bottom, below its margin of 76.
    dialog.message = &Body(dialog, "message", Fill(30, 38, 30, 76), std::move(message)).Sized(17);
    // Moves the text out of the choice, so each choice can be used only once.
    const auto answer = [&dialog](const char* buttonName, float x, Choice& choice, Tone tone) {
        return &Button(dialog, buttonName, At(kBottom, x, 47, 140, 44), std::move(choice.text), choice.action, tone);
    };
    const bool twoAnswers = !no.action.name.empty();
    // Two buttons of 140 at -80 and 80 leave a gap of 20 between them. A single answer is centred,
    // and `no` stays null.
    if (twoAnswers) dialog.no = answer("no", -80, no, Tone::Red);
    dialog.yes = answer("yes", twoAnswers ? 80 : 0, yes, Tone::Green);
    return dialog;
}

ui::ScrollView& ScrollList(Object& parent, std::string name, const Place& place, ui::ScrollView::Axis axis) {
    auto& list = ui::Add<ui::ScrollView>(parent, std::move(name), place);
    list.axis = axis;
    list.sprite = "kit/inset";
    list.clipMargin = 2;
    list.barSprite = "kit/scroll_bar";
    return list;
}

Place Grid::operator[](int index) const {
    const Vec2 pitch = cell + gap;
    // One gap more than there are cells, so that a gap also lies outside the first and the last.
    const Vec2 block = pitch * Vec2(columns, rows) + gap;
    const Vec2 topLeft = block * (kTopLeft - anchor);
    // Cells count downwards while y grows upwards, hence the -1. With two columns and the default
    // cell, gap and anchor, the block is 114 wide and starts at -57; index 3 is column 1, row 1,
    // and its centre is at (27, -84). `columns` must not be 0.
    const Vec2 centre = topLeft + (gap + cell / 2.f + pitch * Vec2(index % columns, index / columns)) * Vec2(1, -1);
    return At(anchor, centre.x + offset.x, centre.y + offset.y, cell.x, cell.y);
}

}  // namespace hm::kit
