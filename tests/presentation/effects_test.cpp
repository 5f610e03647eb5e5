/*
 * Checks what appears or sounds for a moment over the game: notices, flying icons, villagers and
 * tweens. Each test starts the game, sets off an effect, lets time pass and looks at counts,
 * sounds, positions or the order of drawing. The waits are chosen against the effects' lifetimes:
 * 2.4 seconds outlast a notice, and 1.5 seconds the flights of the icons.
 */
#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/ui/arrangement.h"
#include "platform/ui/image.h"
#include "platform/ui/inspection.h"
#include "presentation/effects/flying_icons.h"
#include "presentation/effects/villagers.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/tutorial/x_tweener.h"
#include "state/game_pause.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

class EffectsTest : public GameFixture {
protected:
    EffectsTest() { game.Start(); }

    /// Where the object's widget comes in the drawing, from the back.
    std::ptrdiff_t DrawnAt(std::string_view name) {
        // The scene is arranged anew at each call, so places compare only while nothing changes in
        // between. A widget that is not arranged gets the size of the list, which is higher than
        // every real place.
        const std::vector<ui::Placed> arranged = ui::Arrange(game.scene());
        const auto* widget = game.Find(name).Get<ui::Widget>();
        return std::ranges::find(arranged, widget, &ui::Placed::widget) - arranged.begin();
    }
};

TEST_F(EffectsTest, ABurstOfNoticesIsThinnedOutByKind) {
    FloatingTexts& texts = *gm().texts;
    // The counts are running totals, since no time passes between the bursts. Of six calls each,
    // three NotEnoughGold get through, then two GoldGained, no LevelUp and all six
    // RareChestReceived: 3, 5, 5 and 11.
    const std::pair<Notice, int> bursts[] = {
        {Notice::NotEnoughGold, 3}, {Notice::GoldGained, 5}, {Notice::LevelUp, 5}, {Notice::RareChestReceived, 11}};
    for (const auto& [notice, count] : bursts) {
        for (int repeat = 0; repeat < 6; ++repeat) texts.Show(notice);
        EXPECT_EQ(texts.uyariTextSayisi(), count);
    }
    // A notice that is thinned out makes no sound either: six calls, three plays.
    EXPECT_EQ(game.audio.record("refusal").plays, 3);
    game.Wait(2.4);
    EXPECT_EQ(texts.uyariTextSayisi(), 0);
}

TEST_F(EffectsTest, OnlyRealTimeNoticesAgeDuringAPause) {
    gm().texts->Show(Notice::NotEnoughGold);
    gm().texts->Show(Notice::NotEnoughGems);
    gm().pause->Hold(game.scene().root());
    // Longer than a notice lives, so the one that ages in real time is gone while the other is
    // held by the pause.
    game.Wait(3);
    EXPECT_TRUE(game.IsShown("TxtNotEnoughGoldPrefab"));
    EXPECT_EQ(game.TryFind("TxtNotEnoughGemPrefab"), nullptr);
}

TEST_F(EffectsTest, AWindowComesInFrontOfWhatWasUpAndBehindWhatComesAfter) {
    gm().texts->Show(Notice::NotEnoughGold);
    gm().flyingIcons->Launch(FlyingIcon::Coin, {640, 600});
    game.Wait(0.2);
    // The options pause the game, so that the notice and the coin would stand there for as long as they are open.
    game.Do("AcOptionsPanel");
    game.Wait(0.1);
    gm().texts->Show(Notice::NotEnoughGems);
    game.Wait(0.1);
    EXPECT_LT(DrawnAt("TxtNotEnoughGoldPrefab"), DrawnAt("pnlOptions"));
    EXPECT_LT(DrawnAt("CoinMovement"), DrawnAt("pnlOptions"));
    EXPECT_GT(DrawnAt("TxtNotEnoughGemPrefab"), DrawnAt("pnlOptions"));

    game.Do("KapaOptionsPanel");
    game.Wait(0.1);
    // Being put behind the window was not for good: once it closes, the notice is in front of the
    // counters again.
    EXPECT_GT(DrawnAt("TxtNotEnoughGoldPrefab"), DrawnAt("txtToplamAltinKoy"));
}

TEST_F(EffectsTest, ANoticeFromAWindowWaitsBehindTheDialogOverItAndComesBackAfter) {
    game.Do("SwitchToCastle");
    game.Wait(3);
    gm().texts->Show(Notice::NotEnoughGold);
    game.Wait(0.1);
    game.Do("OpenKingsAuraUnlockEminMisin");
    game.Wait(0.1);
    EXPECT_LT(DrawnAt("TxtNotEnoughGoldPrefab"), DrawnAt("pnlKingsAuraUnlockEminMisin"));
    game.Do("VazgecKingsAuraUnlock");
    game.Wait(0.1);
    EXPECT_GT(DrawnAt("TxtNotEnoughGoldPrefab"), DrawnAt("CastlePanel"));
}

TEST_F(EffectsTest, EveryNoticeHasItsTextAndIcon) {
    // Goes by the enumerators' values, so a kind with a value above MageImproved is not looked at.
    // The wait in the loop clears each notice away before the next is audited.
    for (int notice = 0; notice <= static_cast<int>(Notice::MageImproved); ++notice) {
        gm().texts->Show(static_cast<Notice>(notice), 5);
        EXPECT_EQ(ui::AuditLayout(game.scene()), std::vector<std::string>()) << notice;
        game.Wait(2.4);
    }
    gm().texts->Show(Notice::GemsGainedWithBonus, 5);
    EXPECT_EQ(game.Text("TxtKazanilanGemPrefab"), "+5 Gems + 5(Bonus)");
}

TEST_F(EffectsTest, CoinsThatArriveTogetherSoundOnceAndPotionsEachTime) {
    const std::size_t objects = game.scene().objectCount();
    gm().flyingIcons->OlusturCoinsDonKoye(5);
    gm().flyingIcons->LaunchBurst(FlyingIcon::ManaPotion, {600, 400}, 5, 0.05f);
    game.Wait(1.5);
    EXPECT_EQ(game.audio.record("coin_arrive").plays, 1);
    EXPECT_EQ(game.audio.record("mana_potion").plays, 5);
    // The same count as before the launch means that every icon has removed its own object.
    EXPECT_EQ(game.scene().objectCount(), objects);
}

TEST_F(EffectsTest, AVillagerWalksOnAfterBeingHidden) {
    const Object& villager = game.Find("villager_1");
    gm().villagers->SetShown(false);
    gm().villagers->SetShown(true);
    const Vec3 home = villager.position();
    // The villager has to be seen leaving first: it starts at `home`, so the wait for its return
    // would otherwise be over at once.
    EXPECT_TRUE(game.WaitUntil([&] { return glm::distance(villager.position(), home) > 3; }, 60));
    EXPECT_TRUE(game.WaitUntil([&] { return glm::distance(villager.position(), home) < 1; }, 300));
}

TEST_F(EffectsTest, ATweenEndsItsPassAsItsStyleSays) {
    using enum XTweener::Style;
    gm().pause->Hold(game.scene().root());
    // Red goes from 1 to 0 in a pass of one second, and is read after 1.25. Once stays at 0, Loop
    // is a quarter into a new pass at 0.75, and PingPong is a quarter of the way back at 0.25.
    for (const auto& [style, red] : {std::pair{Once, 0.f}, {Loop, 0.75f}, {PingPong, 0.25f}}) {
        auto& image = ui::Add<ui::Image>(gm().hud->interfaceV(), "image", {});
        auto& tween = image.object().Add<XTweenColor>();
        tween.to = {0, 0, 0, 1};
        tween.playStyle = style;
        game.Wait(1.25);
        EXPECT_NEAR(image.color.r, red, 0.05);
        // Stopping gives back the colour from before the tween, wherever the pass stood. The pause
        // held above does not keep the tween from running.
        tween.Stop();
        EXPECT_EQ(image.color, kWhite);
    }
}

}  // namespace
}  // namespace hm
