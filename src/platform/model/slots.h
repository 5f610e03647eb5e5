#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string_view>
#include <vector>

#include "platform/model/script.h"

namespace hm::modelling {

/// The colours that every model may name.
using Palette = std::map<std::string_view, std::string_view>;

/// The names that a model gives to colours, parts and numbers, so that a derived or enclosing model can swap them.
class Slots {
public:
    explicit Slots(const Palette& palette) : palette_(&palette) {}

    /// Hides any earlier value of the slot.
    void Set(ScriptOption slot) { slots_.push_back(slot); }
    void SetAll(const Slots& other) { slots_.insert(slots_.end(), other.slots_.begin(), other.slots_.end()); }

    /// Follows `word` from slot to slot until it names none.
    std::string_view Resolve(std::string_view word) const;
    /// Reads "#RRGGBB", a slot or a palette colour, each with an optional "*brightness".
    glm::vec3 Colour(const ScriptLine& line, std::string_view text) const;

private:
    std::vector<ScriptOption> slots_;
    const Palette* palette_;
};

/// Reads the fields of one line of a model, any of which may be the name of a slot.
class Fields {
public:
    Fields(const ScriptLine& line, const Slots& slots) : line(line), slots(slots) {}

    float Number(std::string_view key, float fallback) const;
    int Count(std::string_view key, int fallback, int least) const;
    /// Three numbers, or one for all three.
    glm::vec3 Vector(std::string_view key, glm::vec3 fallback) const;
    /// Two numbers, or one for both.
    glm::vec2 Pair(std::string_view key, glm::vec2 fallback) const;

    /// Reads as many numbers as `N` from `text`, or one for all.
    template <int N>
    glm::vec<N, float> Read(std::string_view field, std::string_view text) const {
        float numbers[N];
        Fill(field, text, numbers);
        glm::vec<N, float> result;
        for (int i = 0; i < N; ++i) result[i] = numbers[i];
        return result;
    }

    const ScriptLine& line;
    const Slots& slots;

private:
    void Fill(std::string_view field, std::string_view text, std::span<float> numbers) const;
};

}  // namespace hm::modelling
