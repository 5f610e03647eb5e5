/*
 * Tests sound at three levels: the AudioSource component against the recording SilentAudio, the
 * SDL mixer device with its voices and channels, and the limiter on plain samples. The device
 * tests choose the SDL driver through the environment before they open the audio. Errors are
 * collected in a list, so a test can check both what was played and what was reported.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/device_audio.h"
#include "platform/audio/limiter.h"
#include "platform/core/log.h"
#include "platform/engine_fixture.h"

namespace hm {
namespace {

using AudioSourceTest = EngineFixture;

TEST_F(AudioSourceTest, APlayingSoundFollowsTheVolumeWithinItsRange) {
    auto& source = scene().Create("music").Add<AudioSource>();
    source.Play("kingdom_1", 0.8f);
    EXPECT_EQ(audio.record("kingdom_1").volume, 0.8f);
    // Volumes are held between 0 and 1, and NaN counts as silence. Changing the volume must not
    // start the sound again, hence the single play at the end.
    for (const auto& [given, heard] : {std::pair{0.25f, 0.25f}, {7.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}}) {
        source.SetVolume(given);
        EXPECT_EQ(audio.record("kingdom_1").volume, heard);
    }
    EXPECT_EQ(audio.record("kingdom_1").plays, 1);
}

TEST_F(AudioSourceTest, FallsSilentWithItsObjectAndItsScene) {
    Object& parent = scene().Create("parent");
    auto& source = parent.CreateChild("music").Add<AudioSource>("battle_1");
    source.Play();
    parent.SetActive(false);
    // Playing on an object whose parent is inactive must stay silent as well.
    source.Play();
    EXPECT_EQ(audio.music(), "");

    parent.SetActive(true);
    source.Play();
    EXPECT_EQ(audio.music(), "battle_1");
    engine.LoadScene("test");
    // The step lets the scene change take place; the old scene's music has to end with it.
    Step();
    EXPECT_EQ(audio.music(), "");
}

/// The real mixer, on SDL's driver that discards the sound.
class DeviceAudioTest : public testing::Test {
protected:
    // Set before a test opens the audio, and the last argument overwrites a value that is already
    // there.
    DeviceAudioTest() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }

    // Declared before the capture, whose callback writes into it, so that the list outlives the
    // callback.
    std::vector<std::string> errors;
    Log::Capture capture{[this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    }};
    AssetFiles assets{{"assets", HEARTHMARK_RENDERED_ASSETS}};
};

TEST_F(DeviceAudioTest, WithAndWithoutADeviceATuneReplacesATuneAndAnUnknownIdIsAnError) {
    for (const char* driver : {"dummy", "absent"}) {
        SCOPED_TRACE(driver);
        // No driver is called "absent", so opening fails and a SilentAudio comes back. Both must
        // then behave alike to the caller.
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        errors.clear();
        const auto audio = OpenDeviceAudio(assets);
        EXPECT_EQ(dynamic_cast<SilentAudio*>(audio.get()) != nullptr, std::string_view(driver) == "absent");

        const VoiceId first = audio->Play("kingdom_1", 1, true);
        const VoiceId effect = audio->Play("coins", 1, true);
        const VoiceId second = audio->Play("battle_1", 1, true);
        // The second tune ends the first, while the looping effect between them plays on.
        EXPECT_FALSE(audio->IsPlaying(first));
        // Stopping a voice that has already ended must not touch the tune that replaced it.
        audio->Stop(first);
        EXPECT_TRUE(audio->IsPlaying(second));
        EXPECT_TRUE(audio->IsPlaying(effect));
        audio->Stop(second);
        audio->Stop(effect);
        EXPECT_FALSE(audio->IsPlaying(second) || audio->IsPlaying(effect));

        EXPECT_EQ(audio->Play("bagpipes", 1, false), 0u);
        // The list holds this one message and no other, so falling back to silence is not logged
        // as an error.
        EXPECT_EQ(errors, std::vector<std::string>{"unknown sound 'bagpipes'"});
    }
}

TEST_F(DeviceAudioTest, ACrowdOfOneClipReplacesItsOwnOldestVoicesOnly) {
    const auto audio = OpenDeviceAudio(assets);
    const VoiceId fanfare = audio->Play("level_up", 1, true);
    std::vector<VoiceId> blows;
    for (int i = 0; i < 200; ++i) blows.push_back(audio->Play("melee_hit_1", 1, true));

    EXPECT_TRUE(audio->IsPlaying(fanfare));
    const auto playing = [&](VoiceId voice) { return audio->IsPlaying(voice); };
    // Of the 200 blows only the last four still sound; each further one takes the place of the
    // oldest of its own clip and leaves the fanfare alone.
    EXPECT_TRUE(std::none_of(blows.begin(), blows.end() - 4, playing));
    EXPECT_TRUE(std::all_of(blows.end() - 4, blows.end(), playing));

    // A voice that lost its channel no longer commands it.
    audio->SetVolume(blows.front(), 0);
    audio->Stop(blows.front());
    // Four blows and the fanfare make five channels.
    EXPECT_EQ(Mix_Playing(-1), 5);
    // Asked about all channels, the mixer answers with their average volume, so a single channel
    // turned down by the stale voice would show.
    EXPECT_EQ(Mix_Volume(-1, -1), MIX_MAX_VOLUME);
}

TEST_F(DeviceAudioTest, AClipThatWasNotRenderedIsReportedAndSkipped) {
    AssetFiles sourcesOnly{{"assets"}};
    const auto audio = OpenDeviceAudio(sourcesOnly);
    for (const char* clip : {"coins", "coins", "victory"}) EXPECT_EQ(audio->Play(clip, 1, false), 0u);
    // Three plays of two clips give two errors: the repeated clip is reported once.
    EXPECT_EQ(errors.size(), 2u);
}

TEST(LimiterTest, HoldsALoudMomentUnderTheCeilingAndThenRecovers) {
    std::vector<float> samples(88200, 0.5f);
    samples[101] = -3;
    Limiter().Process(samples);
    EXPECT_EQ(samples[99], 0.5f);
    EXPECT_FLOAT_EQ(samples[101], -Limiter::kCeiling);
    // The gain that brings the peak of 3 down to the ceiling still holds for the next sample: with
    // a ceiling of 1, 0.5 would become about 0.17. By the end the gain is back to exactly one.
    EXPECT_LT(samples[102], 0.2f);
    EXPECT_EQ(samples.back(), 0.5f);
}

}  // namespace
}  // namespace hm
