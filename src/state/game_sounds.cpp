/*
 * Music has one source and button clicks another, while other effects play as one-shots. Effects
 * read the saved volume at each play, but a music setting takes hold only when ApplyMusicVolume
 * runs.
 */
#include "state/game_sounds.h"

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"

namespace hm {
namespace {

constexpr const char* KoyMuzikleri[] = {"kingdom_1", "kingdom_2"};
constexpr const char* SavasMuzikleri[] = {"battle_1", "battle_2"};

}  // namespace

void GameSounds::Build() {
    audioSource = &object().Add<AudioSource>();
    audioSourceSlotuButon = &object().Add<AudioSource>();
}

void GameSounds::Yukle() {
    // Comes first, since PlayMusic reuses whatever volume the source has.
    ApplyMusicVolume();
    PlayKingdomMusic();
}

float GameSounds::EffectsVolume() const {
    // Switched off counts as 0; a volume of 0.8 at a share of 0.5 plays at 0.4.
    return saves.Get(keys::soundEffectsAcikMi) ? saves.Get(keys::soundsEffectVolume) : 0;
}

void GameSounds::Play(std::string_view clip, float share) const {
    PlayOneShot(scene(), clip, EffectsVolume() * share);
}

void GameSounds::OynatButonSesi() const {
    audioSourceSlotuButon->Play("button", EffectsVolume());
}

void GameSounds::OynatButonSesi_2() const {
    audioSourceSlotuButon->Play("button_tab", EffectsVolume());
}

void GameSounds::PlayKingdomMusic() {
    PlayMusic(random().Pick(KoyMuzikleri), true);
}

void GameSounds::PlayBattleMusic() {
    PlayMusic(random().Pick(SavasMuzikleri), true);
}

void GameSounds::PlayFanfare(std::string_view clip) {
    PlayMusic(clip, false);
}

void GameSounds::PlayMusic(std::string_view clip, bool loop) {
    audioSource->loop = loop;
    // Keeping the current volume lets a tune that starts while the music is muted stay silent.
    audioSource->Play(clip, audioSource->volume());
}

void GameSounds::ApplyMusicVolume(float share) {
    audioSource->SetVolume(saves.Get(keys::musicAcikMi) ? saves.Get(keys::musicVolume) * share : 0);
}

}  // namespace hm
