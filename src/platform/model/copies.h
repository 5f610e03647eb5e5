#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <string_view>
#include <vector>

#include "platform/model/slots.h"

namespace hm::modelling {

/// One of the places where a line of a model is carried out.
struct Copy {
    glm::mat4 placement{1.0f};
    bool mirrored = false;  ///< The twin that `mirror` adds on the other side of x = 0.
    float brightness = 1.0f;
    std::uint32_t seed = 0;
};

/// Where a line's position, repeats, scatter, ring and mirrors put it, within the frame of the line above it.
std::vector<Copy> ReadCopies(const Fields& fields, std::uint32_t seed);

/// Whether `key` is one of the options that ReadCopies reads.
bool IsCopyOption(std::string_view key);

/// Swaps left and right.
glm::mat4 MirrorX();

}  // namespace hm::modelling
