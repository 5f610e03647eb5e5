#pragma once

#include <functional>
#include <string_view>

namespace hm {

/// The rewarded-video service. There is no advertising network behind it: it times one clip at a time, which the game
/// draws itself, and reports exactly once how each clip ended.
class Advertising {
public:
    /// `completed` is true only for a clip that was watched to its end.
    using Completion = std::function<void(bool completed, std::string_view advertiser)>;

    static constexpr float kClipSeconds = 5;

    bool playing() const { return completion_ != nullptr; }
    float secondsLeft() const { return secondsLeft_; }

    /// Starts a clip. While another plays, the request is answered at once as not completed.
    void ShowRewardedVideo(Completion completion);
    /// Plays on for that much real time.
    void Advance(float seconds);
    /// The viewer gives up early.
    void Close() { Finish(false); }

private:
    void Finish(bool completed);

    Completion completion_;
    float secondsLeft_ = 0;
};

}  // namespace hm
