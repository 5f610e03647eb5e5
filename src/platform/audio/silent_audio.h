#pragma once

#include <map>
#include <string>

#include "platform/audio/audio_output.h"

namespace hm {

class AssetFiles;

/// An output that makes no sound and remembers what it was asked to play, for tests and for machines without a
/// sound device. An effect that does not loop is over at once; any other voice plays until it is stopped.
class SilentAudio : public AudioOutput {
public:
    /// What has happened to one clip.
    struct Record {
        int plays = 0;
        /// The volume that it was last given.
        float volume = 0;
    };

    explicit SilentAudio(AssetFiles& assets) : assets_(assets) {}

    VoiceId Play(std::string_view clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override { return voices_.contains(voice); }

    Record record(std::string_view clip) const;
    /// The tune that is playing; empty when there is none.
    std::string music() const;

private:
    AssetFiles& assets_;
    std::map<std::string, Record, std::less<>> records_;
    /// The clip of each playing voice.
    std::map<VoiceId, std::string> voices_;
    VoiceId musicVoice_ = 0;
    VoiceId lastVoice_ = 0;
};

}  // namespace hm
