/*
 * Makes a text label in one of six fixed styles. Each public function only picks a Style, and
 * AddLabel copies its format and ink into a new label before it sets the text. The label owns
 * those copies, so resizing or recolouring it later leaves the style and other labels alone.
 */
#include "presentation/kit/labels.h"

namespace hm::kit {
namespace {

using text::Weight;

constexpr Color kOutline = Rgb(0x33200F);

struct Style {
    text::Format format;
    ui::Ink ink;
};

// Shared by kOutlined and kNumber, so a change here alters both.
constexpr ui::Ink kOutlinedInk{kCream, kOutline, 0.1f, 0.07f};
constexpr Style kTitle{{.size = 24, .minSize = 11, .weight = Weight::Bold}, {kGold, kOutline, 0.085f, 0.08f}};
// Only the colour is given, so the ink's other fields keep their defaults.
constexpr Style kHeading{{.size = 17, .weight = Weight::Bold}, {kInk}};
constexpr Style kBody{{.size = 14}, {kInk}};
constexpr Style kSmall{{.size = 11, .minSize = 7}, {kFadedInk}};
constexpr Style kOutlined{{.size = 15, .minSize = 7, .weight = Weight::Bold}, kOutlinedInk};
// Differs from kOutlined only in that it does not wrap; keep the other values equal.
constexpr Style kNumber{{.size = 15, .minSize = 7, .weight = Weight::Bold, .wrap = false}, kOutlinedInk};

ui::Label& AddLabel(Object& parent, std::string name, const Place& place, Text text, const Style& style) {
    auto& label = ui::Add<ui::Label>(parent, std::move(name), place);
    label.format = style.format;
    label.ink = style.ink;
    label.SetText(std::move(text));
    return label;
}

}  // namespace

ui::Label& Title(Object& parent, std::string name, const Place& place, Text text) {
    return AddLabel(parent, std::move(name), place, std::move(text), kTitle);
}

ui::Label& Heading(Object& parent, std::string name, const Place& place, Text text) {
    return AddLabel(parent, std::move(name), place, std::move(text), kHeading);
}

ui::Label& Body(Object& parent, std::string name, const Place& place, Text text) {
    return AddLabel(parent, std::move(name), place, std::move(text), kBody);
}

ui::Label& Small(Object& parent, std::string name, const Place& place, Text text) {
    return AddLabel(parent, std::move(name), place, std::move(text), kSmall);
}

ui::Label& Outlined(Object& parent, std::string name, const Place& place, Text text) {
    return AddLabel(parent, std::move(name), place, std::move(text), kOutlined);
}

ui::Label& Number(Object& parent, std::string name, const Place& place, Text text) {
    return AddLabel(parent, std::move(name), place, std::move(text), kNumber);
}

}  // namespace hm::kit
