/*
 * Turns the words in a line of a model into colours, numbers and vectors. A text is first followed
 * through the slots by Resolve and then parsed, mostly by the ScriptLine, which is also told of
 * failures along with the field's name. Fields adds the fallbacks and limits on top, and its
 * Vector and Pair both end in Fill.
 */
#include "platform/model/slots.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace hm::modelling {
namespace {

constexpr int kMaxHops = 16;
constexpr int kMaxCount = 2000;

}  // namespace

// The hop limit lets a loop of slots end on one of its own words instead of running forever.
std::string_view Slots::Resolve(std::string_view word) const {
    // A slot's value is looked up among all the slots, so that it follows what a derived model swaps.
    for (int hop = 0; hop < kMaxHops; ++hop) {
        // Searched from the back, so the value set last wins.
        const auto slot = std::find_if(slots_.rbegin(), slots_.rend(), [&](auto& each) { return each.key == word; });
        if (slot == slots_.rend() || slot->value == word) break;
        word = slot->value;
    }
    return word;
}

glm::vec3 Slots::Colour(const ScriptLine& line, std::string_view text) const {
    float brightness = 1.0f;
    for (int hop = 0; hop < kMaxHops; ++hop) {
        text = Resolve(text);
        // Each hop peels off one layer, so factors multiply. With the slot "skin" set to
        // "#FF8000*0.5", the text "skin*0.5" ends as #FF8000 at a brightness of 0.25.
        if (const std::size_t star = text.rfind('*'); star != text.npos) {
            brightness *= line.Number("colour", text.substr(star + 1));
            text = text.substr(0, star);
        } else if (const auto named = palette_->find(text); named != palette_->end()) {
            text = named->second;
        } else {
            unsigned rgb = 0;
            if (text.size() != 7 || text[0] != '#' ||
                std::from_chars(&text[1], text.end(), rgb, 16).ptr != text.end()) {
                line.Fail("colour", fmt::format("\"{}\" is not a colour", text));
            }
            // Channels of 0 to 255 become 0 to 1 before brightness: "#FF8000*0.5" gives about
            // (0.5, 0.25, 0).
            return glm::vec3(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF) * (brightness / 255.0f);
        }
    }
    line.Fail("colour", fmt::format("\"{}\" is defined by itself", text));
}

float Fields::Number(std::string_view key, float fallback) const {
    const std::string_view text = line.Option(key);
    return text.empty() ? fallback : line.Number(key, slots.Resolve(text));
}

int Fields::Count(std::string_view key, int fallback, int least) const {
    const float count = Number(key, static_cast<float>(fallback));
    if (count < static_cast<float>(least) || count > kMaxCount) {
        line.Fail(key, fmt::format("must be from {} to {}", least, kMaxCount));
    }
    // The cast drops any fraction, so 6.9 counts as 6.
    return static_cast<int>(count);
}

glm::vec3 Fields::Vector(std::string_view key, glm::vec3 fallback) const {
    const std::string_view text = line.Option(key);
    return text.empty() ? fallback : Read<3>(key, text);
}

glm::vec2 Fields::Pair(std::string_view key, glm::vec2 fallback) const {
    const std::string_view text = line.Option(key);
    return text.empty() ? fallback : Read<2>(key, text);
}

void Fields::Fill(std::string_view field, std::string_view text, std::span<float> numbers) const {
    const std::size_t count = line.Numbers(field, slots.Resolve(text), numbers);
    // A lone 2 read for a Vector becomes (2, 2, 2), while two numbers fail.
    if (count == 1) {
        std::ranges::fill(numbers.subspan(1), numbers[0]);
    } else if (count != numbers.size()) {
        line.Fail(field, fmt::format("needs 1 or {} numbers", numbers.size()));
    }
}

}  // namespace hm::modelling
