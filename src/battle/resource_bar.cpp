/*
 * Builds a battlefield bar as a row that holds the slider and its icon, with the reading inside
 * the slider, and returns the slider for its owner to fill.
 */
#include "battle/resource_bar.h"

#include "presentation/kit/kit.h"

namespace hm {

ui::Slider& BuildResourceBar(Object& parent, const ui::Place& place, const ResourceBarStyle& style, ui::Text reading) {
    auto& row = kit::Group(parent, std::string(style.slider) + "Row", place);
    auto& bar = kit::ProgressBar(row, style.slider, kit::Fill(16, 1, 0, 1), style.color);
    kit::Number(bar, style.label, kit::Fill(14, 1, 6, 1), std::move(reading)).Sized(13);
    kit::Icon(row, "icon", kit::At(kit::kLeft, 14, 0, 28, 28), style.icon);
    return bar;
}

}  // namespace hm
