/*
 * Keeps the id of one voice in the platform's audio output: each new play first stops the voice
 * held so far, and later volume changes, stops and queries go to the id that came back.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"
#include "platform/scene/scene.h"

namespace hm {

namespace {

/// What is not a number counts as silence.
float ClampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    platform().audio.SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    if (!running()) return;
    Stop();
    voice_ = platform().audio.Play(clip, volume_, loop);
}

void AudioSource::Play(std::string_view clipId, float volume) {
    clip = clipId;
    volume_ = ClampVolume(volume);
    Play();
}

void AudioSource::Stop() {
    // The id is cleared as it is passed on, so a repeated stop hands over 0, which matches no
    // voice.
    platform().audio.Stop(std::exchange(voice_, 0));
}

bool AudioSource::isPlaying() const {
    return platform().audio.IsPlaying(voice_);
}

void PlayOneShot(Scene& scene, std::string_view clip, float volume) {
    scene.platform().audio.Play(clip, ClampVolume(volume), false);
}

}  // namespace hm
