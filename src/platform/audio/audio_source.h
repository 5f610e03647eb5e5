#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio_output.h"
#include "platform/scene/component.h"

namespace hm {

/// Plays one effect or tune at a time, equally loud wherever its object stands. It falls silent when it is disabled
/// or its object is hidden or destroyed.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string_view clipId = {}) : clip(clipId) {}

    /// A file's name in assets/sounds or assets/music, without its extension. `Play` reads this and `loop`.
    std::string clip;
    bool loop = false;

    float volume() const { return volume_; }
    /// From 0 to 1. A playing sound follows it.
    void SetVolume(float volume);

    /// Starts the clip from its beginning, in place of what this source was playing. Does nothing while the source
    /// is not running.
    void Play();
    /// Sets the clip and the volume, then plays.
    void Play(std::string_view clipId, float volume);
    void Stop();
    bool isPlaying() const;

private:
    void OnDisable() override { Stop(); }

    float volume_ = 1;
    VoiceId voice_ = 0;
};

/// Plays an effect to its end. It needs no object, and no game speed cuts it short.
void PlayOneShot(Scene& scene, std::string_view clip, float volume);

}  // namespace hm
