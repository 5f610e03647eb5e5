#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace hm {

namespace {

/// Per pair of samples: back from half the volume in about a quarter of a second.
constexpr float kRecovery = 0.00005f;

}  // namespace

void Limiter::Process(std::span<float> samples) {
    for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
        const float peak = std::max(std::abs(samples[left]), std::abs(samples[left + 1]));
        gain_ = std::min(gain_ + kRecovery, 1.0f);
        if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
        samples[left] *= gain_;
        samples[left + 1] *= gain_;
    }
}

}  // namespace hm
