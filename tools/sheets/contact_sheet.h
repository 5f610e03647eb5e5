#pragma once

#include <string_view>

#include "platform/render/frame_capture.h"
#include "platform/text/fonts.h"

namespace hm {

/// A grid of square pictures, each with a label below it, filled row by row.
class ContactSheet {
public:
    ContactSheet(int cellSize, int columns, int count);

    void Add(const Bitmap& picture, std::string_view label);
    const Bitmap& bitmap() const { return bitmap_; }

private:
    void Write(std::string_view label, glm::ivec2 centre);

    text::Fonts fonts_;
    Bitmap bitmap_;
    int cellSize_;
    int columns_;
    int added_ = 0;
};

}  // namespace hm
