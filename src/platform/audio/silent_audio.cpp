/*
 * Does the bookkeeping of an audio output without sound: records of plays and last volumes stay
 * for good, while the voice map holds just what still plays.
 */
#include "platform/audio/silent_audio.h"

#include "platform/audio/clip_library.h"
#include "platform/content/asset_files.h"

namespace hm {

VoiceId SilentAudio::Play(std::string_view clip, float volume, bool loop) {
    const ClipInfo* info = assets_.Get<ClipLibrary>().Find(clip);
    if (!info) return 0;

    Record& record = records_[std::string(clip)];
    ++record.plays;
    record.volume = volume;

    const VoiceId voice = ++lastVoice_;
    if (info->isMusic) {
        // As on a device, a new tune replaces the one before it.
        Stop(musicVoice_);
        musicVoice_ = voice;
    }
    // A single effect is never entered, so its id counts as finished at once and later volume
    // changes leave its record alone.
    if (info->isMusic || loop) voices_.emplace(voice, clip);
    return voice;
}

void SilentAudio::SetVolume(VoiceId voice, float volume) {
    if (const auto found = voices_.find(voice); found != voices_.end()) records_[found->second].volume = volume;
}

SilentAudio::Record SilentAudio::record(std::string_view clip) const {
    const auto found = records_.find(clip);
    return found == records_.end() ? Record{} : found->second;
}

std::string SilentAudio::music() const {
    return IsPlaying(musicVoice_) ? voices_.at(musicVoice_) : "";
}

}  // namespace hm
