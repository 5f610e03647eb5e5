#pragma once

#include "platform/ui/label.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

/// How one of the battlefield's bars is named and dressed.
struct ResourceBarStyle {
    const char* slider;
    const char* label;
    const char* icon;
    Color color;
};

/// A bar with an icon at its left end and a reading on it. Hide its parent to hide all three.
ui::Slider& BuildResourceBar(Object& parent, const ui::Place& place, const ResourceBarStyle& style, ui::Text reading);

/// The place of a bar under the purse: the gate's is row 0.
constexpr ui::Place ResourceRow(int row) {
    return ui::At(ui::kTopLeft, 94, -55 - 28 * static_cast<float>(row), 172, 22);
}

}  // namespace hm
