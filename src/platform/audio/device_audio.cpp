/*
 * Plays clips through SDL_mixer, with effects on a fixed set of channels and one tune on the
 * separate music stream. A play looks the clip up, starts it and returns an id from one rising
 * counter; stops, volume changes and queries translate that id back to the music or a channel. An
 * id whose sound has ended or been replaced matches nothing, so late calls with it have no effect.
 * The finished mix passes through the limiter on the mixer's thread. When the device cannot be
 * opened, a silent output is returned in its place.
 */
#include "platform/audio/device_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

#include "platform/audio/clip_library.h"
#include "platform/audio/limiter.h"
#include "platform/audio/silent_audio.h"
#include "platform/content/asset_files.h"
#include "platform/core/log.h"

namespace hm {

namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second, 1024 frames last about 23 ms.
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 48;
/// More copies of one clip than this only add noise, and would crowd out the other sounds.
constexpr int kVoicesPerClip = 4;
constexpr int kNoChannel = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

// Maps 0..1 to the mixer's whole steps of 0 to 128, so 0.5 gives 64.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// Plays through the open mixer, and closes it. An effect is decoded when it is first played; music is streamed.
class DeviceAudio : public AudioOutput {
public:
    explicit DeviceAudio(AssetFiles& assets) : assets_(assets) {
        Mix_AllocateChannels(kChannelCount);
        Mix_SetPostMix(Limit, &limiter_);
    }

    ~DeviceAudio() override {
        // The callback goes first, so the mixer's thread no longer uses the limiter. The music and
        // chunks must be freed while the mixer is open; left to the members' own destructors, that
        // would happen after it had closed.
        Mix_SetPostMix(nullptr, nullptr);
        music_.reset();
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId Play(std::string_view clip, float volume, bool loop) override {
        const ClipInfo* info = assets_.Get<ClipLibrary>().Find(clip);
        if (!info) return 0;
        // The mixer counts the passes after the first: 0 plays once, -1 repeats without end.
        const int repeats = loop ? -1 : 0;
        return info->isMusic ? PlayMusic(*info, volume, repeats) : PlayEffect(*info, volume, repeats);
    }

    void Stop(VoiceId voice) override {
        if (IsMusic(voice)) Mix_HaltMusic();
        if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_HaltChannel(channel);
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (IsMusic(voice)) Mix_VolumeMusic(MixerVolume(volume));
        if (const int channel = ChannelOf(voice); channel != kNoChannel) Mix_Volume(channel, MixerVolume(volume));
    }

    bool IsPlaying(VoiceId voice) const override {
        return IsMusic(voice) ? Mix_PlayingMusic() != 0 : ChannelOf(voice) != kNoChannel;
    }

private:
    /// Runs on the mixer's thread.
    static void Limit(void* limiter, Uint8* bytes, int size) {
        // The size comes in bytes: 1024 stereo frames are 8192 bytes, or 2048 samples. The cast
        // relies on the device being opened with float samples and no permitted format changes.
        static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    }

    static void ReportUnreadable(const ClipInfo& clip) {
        Log::Error("{}: the sound is missing or cannot be read ({})", clip.path, Mix_GetError());
    }

    // Without the test for 0, a source that holds no voice would match the music whenever no tune
    // has been started.
    bool IsMusic(VoiceId voice) const { return voice != 0 && voice == musicVoice_; }

    int ChannelOf(VoiceId voice) const {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            // A channel keeps its last id after the sound ends, so the id alone does not prove
            // that the voice still plays.
            if (voices_[channel] == voice && Mix_Playing(channel)) return channel;
        }
        return kNoChannel;
    }

    VoiceId PlayMusic(const ClipInfo& clip, float volume, int repeats) {
        // Resetting frees the former tune, which halts it, even when the new file fails to load.
        music_.reset(Mix_LoadMUS(assets_.Locate(clip.path).c_str()));
        Mix_VolumeMusic(MixerVolume(volume));
        const bool started = music_ && Mix_PlayMusic(music_.get(), repeats) == 0;
        if (!started) ReportUnreadable(clip);
        musicVoice_ = started ? ++lastVoice_ : 0;
        return musicVoice_;
    }

    VoiceId PlayEffect(const ClipInfo& clip, float volume, int repeats) {
        Mix_Chunk* chunk = Load(clip);
        if (!chunk) return 0;
        const int channel = PickChannel(chunk);
        // A channel keeps the volume of its previous sound, so the new one is set before the clip
        // starts.
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, chunk, repeats);
        // Overwriting the id cuts off the holder of the channel's former voice, who can then
        // neither stop nor change this sound.
        return voices_[channel] = ++lastVoice_;
    }

    /// A file that fails is reported once.
    Mix_Chunk* Load(const ClipInfo& clip) {
        // Addresses can serve as keys because the library fills its map only while it is built,
        // and map nodes do not move. A failed load leaves a null entry, so the file is not tried
        // again.
        const auto [entry, isNew] = chunks_.try_emplace(&clip);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(assets_.Locate(clip.path).c_str()));
            if (!entry->second) ReportUnreadable(clip);
        }
        return entry->second.get();
    }

    /// The clip's oldest channel when it has its share, else a free one, else the oldest of all.
    int PickChannel(const Mix_Chunk* chunk) const {
        int free = kNoChannel;
        int oldest = 0;
        int oldestCopy = kNoChannel;
        int copies = 0;
        for (int channel = 0; channel < kChannelCount; ++channel) {
            // Idle channels take part too, but the result is used only when no channel is free,
            // and then all of them are playing.
            if (voices_[channel] < voices_[oldest]) oldest = channel;
            if (!Mix_Playing(channel)) {
                free = channel;
            } else if (Mix_GetChunk(channel) == chunk) {
                // The count is tested first so that the first copy never indexes the array with
                // kNoChannel.
                if (++copies == 1 || voices_[channel] < voices_[oldestCopy]) oldestCopy = channel;
            }
        }
        // With four copies playing as voices 7, 9, 12 and 15, a fifth takes over the channel of
        // voice 7, even if other channels are free.
        if (copies >= kVoicesPerClip) return oldestCopy;
        return free != kNoChannel ? free : oldest;
    }

    AssetFiles& assets_;
    Limiter limiter_;
    std::map<const ClipInfo*, Chunk> chunks_;
    Music music_;
    /// The voice that each channel last started. A greater id is a younger voice.
    std::array<VoiceId, kChannelCount> voices_{};
    VoiceId musicVoice_ = 0;
    VoiceId lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenDeviceAudio(AssetFiles& assets) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // Mixing in floating point leaves the limiter an unclipped sum to work on.
    if (hasDriver && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<DeviceAudio>(assets);
    }
    Log::Warning("playing without sound: {}", SDL_GetError());
    // Balances the successful start above; when the device does open, the destructor of
    // DeviceAudio does this instead.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<SilentAudio>(assets);
}

}  // namespace hm
