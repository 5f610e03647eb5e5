#pragma once

#include "presentation/kit/theme.h"

/// The text styles. Each is centred, and shrinks to fit; chain `Sized`, `Colored` and `Aligned` to vary it.
namespace hm::kit {

/// Size 24, gold with an outline: banners and results.
ui::Label& Title(Object& parent, std::string name, const Place& place, Text text = {});
/// Size 17, bold ink: the name of a card or a section.
ui::Label& Heading(Object& parent, std::string name, const Place& place, Text text = {});
/// Size 14, ink: running text on parchment.
ui::Label& Body(Object& parent, std::string name, const Place& place, Text text = {});
/// Size 11, faded ink: notes.
ui::Label& Small(Object& parent, std::string name, const Place& place, Text text = {});
/// Size 15, cream with an outline: readable on anything, the world included.
ui::Label& Outlined(Object& parent, std::string name, const Place& place, Text text = {});
/// Like Outlined, but always on one line: amounts and timers.
ui::Label& Number(Object& parent, std::string name, const Place& place, Text text = {});

}  // namespace hm::kit
