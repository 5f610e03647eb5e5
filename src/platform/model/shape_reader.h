#pragma once

#include <optional>
#include <string_view>

#include "platform/model/shapes.h"
#include "platform/model/slots.h"

namespace hm::modelling {

/// Makes the solid that a line such as `box red 1,2,1 bevel=.1` describes; nothing if its keyword is no shape.
std::optional<Shape> ReadShape(const Fields& fields);

/// Whether a word on a shape's line is a flag rather than a measure.
bool IsShapeFlag(std::string_view word);

}  // namespace hm::modelling
