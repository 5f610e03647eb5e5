/*
 * Plays through gold, experience, pausing and options in a running game and compares labels,
 * saves, time scale and music volume. The tests call the game's managers directly or send the
 * actions that its panels send, and restart the game where a value must come back from the saves.
 */
#include "platform/scene/scene.h"
#include "platform/ui/slider.h"
#include "state/game_pause.h"
#include "state/options/options_manager.h"
#include "state/player_level.h"
#include "state/wallet.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

using ProgressTest = GameFixture;

TEST_F(ProgressTest, HugeTotalsSaturateAndAreShownExactly) {
    // This is 2^24 - 1. Adding 2 gives 16777217, the first whole number a float cannot hold, so a
    // total that passed through a float on its way to the label would show up here.
    game.saves().Set(keys::toplamAltin, 16'777'215);
    game.Start();
    gm().wallet->ArtirToplamAltin(2, true);
    EXPECT_EQ(game.Text("TxtKazanilanAltinPrefab"), "+2 Gold");
    game.Wait(2);
    EXPECT_EQ(game.Text("txtToplamAltinKoy"), "16777217");
    // The sum would overflow an int, so the total has to stop at INT_MAX.
    gm().wallet->ArtirToplamAltin(INT_MAX, false);
    game.Wait(4);
    EXPECT_EQ(game.Text("txtToplamAltinKoy"), "2147483647");
    // The price is 64 bits wide so that INT_MAX + 1 arrives unchanged; a refused payment must
    // leave the gold as it was.
    EXPECT_FALSE(gm().wallet->TryPayGold(std::int64_t{INT_MAX} + 1));
    EXPECT_EQ(gm().wallet->toplamAltin(), INT_MAX);
}

TEST_F(ProgressTest, ALevelUpDropsSurplusExperienceAndArmsTheRatePromptOnce) {
    game.Start();
    PlayerLevel& player = *gm().playerLevel;
    // One gain raises one level at most, and what is left over is lost: experience returns to 0
    // and a single talent point is added.
    player.ArtirDeneyim(250);
    EXPECT_EQ(game.Text("txtLevel"), "Level 2");
    EXPECT_EQ(game.saves().Get(keys::suankiDeneyim), 0);
    EXPECT_EQ(game.saves().Get(keys::talentPoint), 1);

    for (int level = 3; level <= 17; ++level) {
        // Gives just what the level before needs, so each pass climbs one level.
        player.ArtirDeneyim(ExperienceToLeave(level - 1));
        // Reading the flag also clears it, so a prompt armed again at any level after 7 would be
        // noticed.
        EXPECT_EQ(std::exchange(player.oylamaSorulsunMu, false), level == 7) << level;
        EXPECT_EQ(game.saves().Get(keys::ActiveSpecialOffers[0]), level > 5 ? 0 : -1) << level;
    }
}

TEST_F(ProgressTest, TheLastPausingPanelToCloseRestoresTheSpeed) {
    game.Start();
    const Object& otherPanel = game.scene().Create("otherPanel");
    gm().pause->SetSpeed(2);
    gm().pause->Hold(otherPanel);
    // Opening the same panel twice counts as one hold, since a single close further down releases
    // it. Until then the scale stays 0, although the other panel has let go.
    game.Do("AcOptionsPanel");
    game.Do("AcOptionsPanel");
    gm().pause->Release(otherPanel);
    EXPECT_EQ(game.scene().time().scale, 0);
    game.Do({"ChangeMusicVolume", 0.6f});
    // Music plays at half its setting during a pause: 0.6 gives 0.3, and closing the panel brings
    // back 0.6.
    EXPECT_FLOAT_EQ(game.audio.record(game.audio.music()).volume, 0.3f);
    game.Do("KapaOptionsPanel");
    EXPECT_EQ(game.scene().time().scale, 2);
    EXPECT_FLOAT_EQ(game.audio.record(game.audio.music()).volume, 0.6f);
}

TEST_F(ProgressTest, EverySettingOutlivesARestartAndReachesTheMusicAtOnce) {
    game.Start();
    for (const Action& change : {Action("ChangeMusicVolume", 0.3f), Action("ToggleMusicOnOff", false),
                                 Action("ChangeSoundsEffectVolume", 0.7f), Action("ToggleSoundEffectsOnOff", false),
                                 Action("btnQualityLevelIncrease_OnClick"), Action("btnResolutionDecrease_OnClick"),
                                 Action("SetLanguage", "TURKISH")}) {
        game.Do(change);
    }
    game.Restart();
    const OptionsPanel& panel = gm().options->panel;
    EXPECT_FLOAT_EQ(panel.sliderMusicVolume->value(), 0.3f);
    EXPECT_FLOAT_EQ(panel.sliderSoundsEffectVolume->value(), 0.7f);
    EXPECT_FALSE(panel.toggleMusicVolume->isOn);
    EXPECT_FALSE(panel.toggleSoundsEffectVolume->isOn);
    // Switched off, the music is silent while its slider keeps 0.3, which is the volume that
    // returns once it is switched on again.
    EXPECT_EQ(game.audio.record(game.audio.music()).volume, 0);
    EXPECT_EQ(game.Text("txtQualityLevelValue"), "Çok yüksek");
    EXPECT_EQ(game.Text("txtResolutionLevelValue"), "Orta");

    game.Do({"ToggleMusicOnOff", true});
    game.Restart();
    EXPECT_FLOAT_EQ(game.audio.record(game.audio.music()).volume, 0.3f);
}

}  // namespace
}  // namespace hm
