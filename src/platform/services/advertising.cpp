#include "platform/services/advertising.h"

#include <algorithm>
#include <utility>

namespace hm {
namespace {

constexpr std::string_view kAdvertiser = "house";
/// A frame longer than this was a stall or time in the background, in which nothing was watched.
constexpr float kLongestFrame = 0.5f;

}  // namespace

void Advertising::ShowRewardedVideo(Completion completion) {
    if (playing()) return completion(false, kAdvertiser);
    completion_ = std::move(completion);
    secondsLeft_ = kClipSeconds;
}

void Advertising::Advance(float seconds) {
    secondsLeft_ -= std::min(seconds, kLongestFrame);
    if (secondsLeft_ <= 0) Finish(true);
}

void Advertising::Finish(bool completed) {
    secondsLeft_ = 0;
    if (playing()) std::exchange(completion_, nullptr)(completed, kAdvertiser);
}

}  // namespace hm
