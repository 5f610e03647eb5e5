#pragma once

#include <span>

namespace hm {

/// Turns the final mix down for a moment when many sounds together would clip.
class Limiter {
public:
    static constexpr float kCeiling = 0.97f;

    /// Works in place on interleaved stereo samples.
    void Process(std::span<float> samples);

private:
    float gain_ = 1;
};

}  // namespace hm
