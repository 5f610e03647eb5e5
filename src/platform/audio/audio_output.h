#pragma once

#include <cstdint>
#include <string_view>

namespace hm {

/// Names one playing of a clip. 0 names none.
using VoiceId = std::uint64_t;

/// Where sound goes. The game reaches it through `AudioSource`.
///
/// Sound runs in real time, whatever the time scale. Effects overlap; a tune replaces the tune before it. Volumes run
/// from 0 to 1. A voice that has ended may still be passed to any function.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Returns 0 when nothing was started. An unknown clip logs an error.
    virtual VoiceId Play(std::string_view clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace hm
