#pragma once

#include "presentation/kit/widgets_fwd.h"

/// The sheets that the troops panel shows in place of its cards. Each fills `area` and starts hidden.
namespace hm {

class Object;
class Saves;
struct ElementSet;

/// The eight elements to pick from, with what each locked one needs.
ui::Widget& BuildElementSheet(Object& area, const char* name, const char* closeAction, Saves saves,
                              const ElementSet& set);
/// What each troop is good for.
ui::Widget& BuildDetailsSheet(Object& area);

}  // namespace hm
