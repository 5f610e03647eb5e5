#pragma once

namespace hm {

class Object;
class Saves;
struct Stance;

/// Lists a stance's bonuses, a line each.
void DescribeStance(Object& parent, const Stance& stance);
/// Fills a part of the castle panel with the four stances and what the selected one gives.
void BuildStancePicker(Object& parent, Saves saves);

}  // namespace hm
