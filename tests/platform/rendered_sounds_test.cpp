/*
 * Measures the rendered sounds after the mixer has decoded them: loudness, peaks, and how they
 * begin, end or loop. The test opens the audio device, loads each clip and views its bytes as
 * samples, then chooses the checks by whether the clip is music and whether it loops. Lengths are
 * counted in samples of both channels together, so one second is 88200 of them.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/audio/clip_library.h"
#include "platform/audio/device_audio.h"
#include "platform/content/asset_files.h"

namespace hm {
namespace {

/// Interleaved stereo, as the mixer holds it.
using Samples = std::span<const float>;
constexpr std::size_t kSecond = 2 * 44100;

// Gives decibels below full scale: a sample of 1 gives 0, one of 0.5 about -6, and pure silence
// minus infinity.
double Peak(Samples samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

/// In decibels, as if the samples were spread over `length`.
double Loudness(Samples samples, std::size_t length) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / length);
}

double LoudestTenth(Samples samples) {
    double loudest = -HUGE_VAL;
    // Windows of 0.1 s start every 0.02 s. The last ones are shorter but still count as a full
    // tenth, so a brief tail is not taken for a loud one.
    for (std::size_t start = 0; start < samples.size(); start += kSecond / 50) {
        const Samples tenth = samples.subspan(start, std::min(kSecond / 10, samples.size() - start));
        loudest = std::max(loudest, Loudness(tenth, kSecond / 10));
    }
    return loudest;
}

float LargestStep(Samples samples) {
    float largest = 0;
    // Neighbours in one channel are two samples apart, because left and right alternate.
    for (std::size_t i = 2; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 2]));
    return largest;
}

void CheckEffect(Samples samples) {
    EXPECT_NEAR(LoudestTenth(samples), -18, 7);
    EXPECT_LT(samples.size(), 5 * kSecond);
    // Needs at least 0.05 s of samples, which the test asserts before it calls this.
    EXPECT_GT(Peak(samples.first(kSecond / 20)), -50) << "it starts late";
}

void CheckLoop(Samples samples) {
    EXPECT_GE(samples.size(), 60 * kSecond);
    EXPECT_GT(Peak(samples.last(kSecond / 50)), -45) << "a gap before the seam";
    EXPECT_GT(Peak(samples.first(kSecond / 2000)), -50) << "the last bar's echo is cut off at the seam";
    // The jump from the last sample to the first may be no larger than the steps the sound itself
    // makes within 0.01 s of the seam.
    const float usualStep =
        std::max(LargestStep(samples.last(kSecond / 100)), LargestStep(samples.first(kSecond / 100)));
    for (const std::size_t side : {0, 1}) {
        EXPECT_NEAR(samples[side], samples.last(2)[side], usualStep) << "a click at the seam";
    }
}

TEST(RenderedSoundsTest, AreEvenlyLoudUnclippedAndEndOrLoopCleanly) {
    // The dummy driver lets the device open without sound hardware, so it has to be chosen before
    // the audio is opened.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    AssetFiles assets{{"assets", HEARTHMARK_RENDERED_ASSETS}};
    const auto mixer = OpenDeviceAudio(assets);
    int loops = 0;
    for (const auto& [id, clip] : assets.Get<ClipLibrary>().clips()) {
        SCOPED_TRACE(id);
        // SDL_mixer converts what it loads to the format of the open device, so the mixer must be
        // open by now and outlive the chunk.
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(assets.Locate(clip.path).c_str()),
                                                                     Mix_FreeChunk);
        ASSERT_TRUE(chunk) << Mix_GetError();
        const Samples samples(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float));
        ASSERT_GT(samples.size(), kSecond / 20);

        EXPECT_LT(Peak(samples), -1);
        if (clip.isMusic) {
            EXPECT_NEAR(Loudness(samples, samples.size()), -23, 1);
        } else {
            CheckEffect(samples);
        }
        // A looping tune is marked by a line of its own in its source. Effects are not looked up
        // there, since isMusic is tested first.
        if (clip.isMusic && assets.Read("music/" + id + ".abc").find("\nR:loop\n") != std::string::npos) {
            CheckLoop(samples);
            ++loops;
        } else {
            EXPECT_LT(Peak(samples.last(kSecond / 500)), -45) << "it is cut off";
        }
    }
    // Guards the loop checks themselves: if the marker were no longer found, they would be skipped
    // without a word.
    EXPECT_GE(loops, 4);
}

}  // namespace
}  // namespace hm
